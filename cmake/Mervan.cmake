# Shared build settings and the helpers every subsystem folder uses.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# The moc of a target waits for nothing of the libraries it links (no header here is generated): every unit of every
# level can compile as soon as a core is free, not level after level.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-Wall -Wextra)
# The libraries of src/ build without a warning, and a new one stops the build there; the tests, tools and benchmarks
# only show theirs.
option(MERVAN_AVISOS_SAO_ERROS "Warnings in src/ are errors" ON)

# Unity builds (the test build's default, Makefile's UNITY): each library and each test program in one unit, the
# fewest headers read again (about a fifth less compiler time on two cores than units of 16 files). A test file
# whose anonymous namespace closes before its tests makes every test of it a "type with internal linkage" of the
# unit: that warning says nothing about a unity unit.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 0 CACHE STRING "Sources per unity unit; 0: the whole target")
if(CMAKE_UNITY_BUILD)
  add_compile_options(-Wno-subobject-linkage)
endif()
# The undefined-behaviour checks that AddressSanitizer already stands in for (null, object size, alignment on x86)
# and the dynamic-type check are left out: they nearly double the compile time of a unit.
set(MERVAN_UBSAN_FORA "-fno-sanitize=vptr,alignment,null,object-size")
if(MERVAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined ${MERVAN_UBSAN_FORA} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined ${MERVAN_UBSAN_FORA})
endif()

# intercept_tls_get_addr=0: GCC 12's LeakSanitizer misreads the embedded engine's thread-local block and
# crashes at exit ("Tracer caught signal 11"), depending on memory layout; leaks are still reported.
set(MERVAN_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "MERVAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  # tests never touch the user's own configuration or work folder
  "MERVAN_CONFIG=${CMAKE_BINARY_DIR}/teste-usuario/Mervan.conf"
  "MERVAN_HOME=${CMAKE_BINARY_DIR}/teste-usuario/Mervan"
  # the logs of every temporary work root are kept here for the search of secrets after the run
  "MERVAN_LOGS_TESTES=${CMAKE_BINARY_DIR}/logs-dos-testes")

# mervan_biblioteca(<name> [LINKS targets...])
# One static library from every .cpp in the current folder; an interface library while the folder has none.
# The target is named after the folder path (plataforma/vcl -> plataforma_vcl) with an alias mervan::<name>.
# The folder's state registration Estado<Folder>.cpp (plataforma/sistema/EstadoRegistrado.h) is left out of it:
# with the tests, it becomes the object library <name>_estado that mervan_teste_estado links.
function(mervan_biblioteca nome)
  cmake_parse_arguments(A "" "" "LINKS" ${ARGN})
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_filename_component(pasta ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  string(SUBSTRING ${pasta} 0 1 inicial)
  string(SUBSTRING ${pasta} 1 -1 resto)
  string(TOUPPER ${inicial} inicial)
  set(estado ${CMAKE_CURRENT_SOURCE_DIR}/Estado${inicial}${resto}.cpp)
  if(estado IN_LIST fontes)
    list(REMOVE_ITEM fontes ${estado})
    if(MERVAN_TESTS)
      add_library(${nome}_estado OBJECT ${estado})
      target_link_libraries(${nome}_estado PUBLIC ${nome} plataforma_sistema)
      set_target_properties(${nome}_estado PROPERTIES AUTOMOC OFF)
    endif()
  endif()
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${nome} PUBLIC ${A_LINKS})
    if(MERVAN_AVISOS_SAO_ERROS AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/src/")
      # GCC 12 at -O3 reports -Wrestrict inside std::string's own inlined copies (its known false positive):
      # kept a warning there, not an error.
      set(erros -Werror)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        list(APPEND erros -Wno-error=restrict)
      endif()
      target_compile_options(${nome} PRIVATE ${erros})
      if(TARGET ${nome}_estado)
        target_compile_options(${nome}_estado PRIVATE ${erros})
      endif()
    endif()
  else()
    add_library(${nome} INTERFACE)
    target_include_directories(${nome} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${nome} INTERFACE ${A_LINKS})
  endif()
endfunction()

# mervan_travas_firebird(<test>)
# The test's embedded engine keeps its lock files in a folder of its own, never in the package's folder that the
# test server uses: a server killed in the middle of a test, or a tool a test kills, leaves its shared memory
# behind only where no other run looks.
function(mervan_travas_firebird teste)
  get_test_property(${teste} ENVIRONMENT_MODIFICATION mudancas)
  if(NOT mudancas)
    set(mudancas "")
  endif()
  list(APPEND mudancas "FIREBIRD_LOCK=set:${CMAKE_BINARY_DIR}/travas-firebird-${teste}")
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT_MODIFICATION "${mudancas}")
endfunction()

# mervan_testes(<library> <tests folder> [LINKS targets...] [LABELS labels...])
# One GoogleTest program from tests/<folder>/*.cpp of the library's folder, registered with CTest.
function(mervan_testes nome pasta)
  cmake_parse_arguments(A "" "" "LINKS;LABELS" ${ARGN})
  if(NOT MERVAN_TESTS)
    return()
  endif()
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${pasta}/*.cpp)
  if(NOT fontes)
    return()
  endif()
  set(exe teste_${nome})
  add_executable(${exe} ${fontes})
  target_link_libraries(${exe} PRIVATE ${nome} ${A_LINKS} mervan_teste_base Threads::Threads)
  # The test support of the program's own level and below (tests/apoio/CMakeLists.txt): the platform layer
  # gets the test main only, the schema and the state also fresh databases from db/, core and above the
  # message recorder and the demo users' password too.
  if(nome MATCHES "^(esquema|estado)$")
    target_link_libraries(${exe} PRIVATE mervan_teste_banco)
  elseif(NOT nome MATCHES "^plataforma_")
    target_link_libraries(${exe} PRIVATE mervan_teste_mensagens mervan_teste_senha)
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL mervan_teste_estado [[${exe}]])")
  mervan_teste_programa(${nome} ${exe})
  if(A_LABELS)
    set_tests_properties(${nome} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# The order the test programs run their tests in: shuffled by one fixed seed, so that a test that needs another to
# run first fails, and fails the same way on every run. -DMERVAN_SEMENTE=... takes another order;
# -DMERVAN_SEMENTES_EXTRAS="13;42" adds one more run of every program per seed (<test>_embaralhado_<seed>).
set(MERVAN_SEMENTE 7 CACHE STRING "Seed of the test programs' shuffled order")
set(MERVAN_SEMENTES_EXTRAS "" CACHE STRING "Seeds of extra shuffled runs of every test program")

# About how many seconds the longest tests take on two cores with the test server: CTest starts the costliest first,
# so that a run on few cores does not end on one long test alone, nor on the queue of the server's lock. A test left
# out costs nothing; CTest keeps its own figures after a run.
# The two walks of their own (the day, the kills) were left out and so started last, after everything else.
set(MERVAN_CUSTOS passeio_tela=374 passeio_tela_caixa=374 passeio_tela_relatorios=200 passeio_tela_queda=173 passeio_tela_dia=164 core=133
  vendas=95 mervan_db=94 programa=68 nfe=59 cadastros=55 financeiro=38 caixas=33 falhas_de_inicio=33 shell=32 fiscal=24
  pagamentos=18 plataforma_dados=15 fidelidade=12 fechamento=9 esquema=8 plataforma_dfe=7)

# mervan_custo(<test>): the test's COST from MERVAN_CUSTOS, where it is listed.
function(mervan_custo nome)
  foreach(par ${MERVAN_CUSTOS})
    if(par MATCHES "^${nome}=(.+)$")
      set_tests_properties(${nome} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# mervan_teste_programa(<test> <program>)
# The CTest entry of a GoogleTest program: one run, shuffled by MERVAN_SEMENTE, in the test environment.
function(mervan_teste_programa nome exe)
  add_test(NAME ${nome} COMMAND ${exe} --gtest_brief=1 --gtest_shuffle --gtest_random_seed=${MERVAN_SEMENTE})
  set_tests_properties(${nome} PROPERTIES ENVIRONMENT "${MERVAN_TEST_ENV}" TIMEOUT 900
    FIXTURES_REQUIRED logs_dos_testes)
  mervan_custo(${nome})
  # Once the folder has set the test's own properties (locks, serial runs); the names taken now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL mervan_testes_embaralhados [[${nome}]] [[${exe}]])")
endfunction()

# What target alvo links (an interface library: what it passes on), in the variable resultado.
function(mervan_ligacoes_de alvo resultado)
  get_target_property(tipo ${alvo} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${alvo} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${alvo} LINK_LIBRARIES)
  endif()
  set(${resultado} "${libs}" PARENT_SCOPE)
endfunction()

# Whether target alvo links procurado, itself or through what it links; the answer in the variable resultado.
function(_mervan_liga alvo procurado resultado)
  set(${resultado} FALSE PARENT_SCOPE)
  set(fila ${alvo})
  set(vistos "")
  while(fila)
    list(POP_FRONT fila atual)
    if(atual STREQUAL procurado)
      set(${resultado} TRUE PARENT_SCOPE)
      return()
    endif()
    if(atual IN_LIST vistos OR atual MATCHES "::" OR NOT TARGET ${atual})
      continue()
    endif()
    list(APPEND vistos ${atual})
    mervan_ligacoes_de(${atual} libs)
    if(libs)
      list(APPEND fila ${libs})
    endif()
  endwhile()
endfunction()

# mervan_teste_estado(<test program>)
# The state registrations (<library>_estado, see mervan_biblioteca) of every library the program links, itself or
# through others: the program puts back after every test what those libraries keep, and links nothing above
# them. Called once the folder has set the program's links (a program of the program layer links the subsystems).
function(mervan_teste_estado exe)
  foreach(pasta ${MERVAN_NIVEIS})
    string(REPLACE "/" "_" biblioteca ${pasta})
    if(NOT TARGET ${biblioteca}_estado)
      continue()
    endif()
    _mervan_liga(${exe} ${biblioteca} liga)
    if(liga)
      target_link_libraries(${exe} PRIVATE ${biblioteca}_estado)
    endif()
  endforeach()
endfunction()

# mervan_testes_embaralhados(<test> <program>)
# The embedded engine's lock folder of a test program's entry, and its extra shuffled runs (MERVAN_SEMENTES_EXTRAS)
# with its properties; the copies and the program's own entry never run at the same time (one lock), and only the
# program's own entry writes the results that run-tests reads.
function(mervan_testes_embaralhados nome exe)
  if(NOT MERVAN_SEMENTES_EXTRAS)
    mervan_travas_firebird(${nome})
    return()
  endif()
  get_test_property(${nome} RESOURCE_LOCK travas)
  if(NOT travas)
    set(travas "")
  endif()
  # The copies run on the embedded engine only: the server tests stop and start the one server, so every run that
  # uses it goes one after another, and a copy of each would make that queue the length of the whole run.
  set(travasCopia ${travas})
  list(REMOVE_ITEM travasCopia servidor_firebird)
  list(APPEND travas teste_${nome})
  list(APPEND travasCopia teste_${nome})
  set_tests_properties(${nome} PROPERTIES RESOURCE_LOCK "${travas}")
  set(semServidor)
  foreach(variavel SERVIDOR USUARIO SENHA PASTA CTL)
    list(APPEND semServidor "MERVAN_FB_${variavel}=unset:")
  endforeach()
  foreach(semente ${MERVAN_SEMENTES_EXTRAS})
    set(copia ${nome}_embaralhado_${semente})
    add_test(NAME ${copia} COMMAND ${exe} --gtest_brief=1 --gtest_shuffle --gtest_random_seed=${semente})
    get_test_property(${nome} ENVIRONMENT ambiente)
    set_tests_properties(${copia} PROPERTIES RESOURCE_LOCK "${travasCopia}" ENVIRONMENT "${ambiente};GTEST_OUTPUT="
                         ENVIRONMENT_MODIFICATION "${semServidor}")
    foreach(prop TIMEOUT FIXTURES_REQUIRED RUN_SERIAL LABELS)
      get_test_property(${nome} ${prop} valor)
      if(valor)
        set_tests_properties(${copia} PROPERTIES ${prop} "${valor}")
      endif()
    endforeach()
    mervan_travas_firebird(${copia})
  endforeach()
  mervan_travas_firebird(${nome})
endfunction()
