// The series page runs the main page's program: its script is taken from
// that page, which the browser or the service worker holds already, and run
// here; it builds the window the page holds. A page or a script that cannot
// be had is the program failing to load (web/page_start.js).
fetch("Project1.html").then((response) => {
  if (!response.ok) throw new Error(response.statusText);
  return response.text();
}).then((text) => {
  const program = document.createElement("script");
  program.textContent = new DOMParser().parseFromString(text, "text/html").getElementById("program").textContent;
  document.body.append(program);
}).catch(() => pageStart.fail());
