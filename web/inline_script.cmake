# Puts the linker's script into the page itself, in place of the tag that
# loads it, so that it runs as soon as the window's elements are parsed and
# without a request of its own; the separate script is removed.
# cmake -DPAGE=Project1.html -DSCRIPT=Project1.js -P inline_script.cmake
get_filename_component(name ${SCRIPT} NAME)
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
set(tag "<script async type=\"text/javascript\" src=\"${name}\"></script>")
string(FIND "${page}" "${tag}" at)
string(FIND "${script}" "</script" closing)
if(at EQUAL -1 OR NOT closing EQUAL -1)
  message(FATAL_ERROR "${PAGE}: no script tag for ${name}, or the script cannot stand inside the page")
endif()
string(REPLACE "${tag}" "<script>\n${script}</script>" page "${page}")
file(WRITE ${PAGE} "${page}")
file(REMOVE ${SCRIPT})
