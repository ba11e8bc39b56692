# Writes the service worker from its template: the site's files as a list and
# a cache name made of the version and a digest of the files' contents.
# cmake -DSITE=folder -DFILES=a;b -DPREFIX=name-version -DTEMPLATE=sw.js.in -P service_worker.cmake
set(contents "")
set(quoted "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING ${digest} 0 12 digest)
set(CACHE_NAME ${PREFIX}-${digest})
list(JOIN quoted ", " SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
