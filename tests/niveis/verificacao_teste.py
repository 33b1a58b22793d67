#!/usr/bin/env python3
"""The level check on small trees made for each case: what it must refuse, naming file:line, and what it lets by."""
import os
import subprocess
import sys
import tempfile
import importlib.machinery
import importlib.util
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "verificar-niveis")


def _modulo():
    carregador = importlib.machinery.SourceFileLoader("verificar_niveis", SCRIPT)
    modulo = importlib.util.module_from_spec(importlib.util.spec_from_loader("verificar_niveis", carregador))
    carregador.exec_module(modulo)
    return modulo


def _tabela():
    return _modulo().NIVEIS


N = _modulo().tabela_de_niveis()  # the levels the messages name, from the script's own table
n_core = f"core (level {N['core']})"
n_programa = f"programa (level {N['programa']})"
n_pagamentos = f"pagamentos (level {N['pagamentos']})"
n_nfe = f"nfe (level {N['nfe']})"
n_shell = f"shell (level {N['shell']})"


class Arvore:
    """A fake project root with the given files ({path: text})."""

    def __init__(self, arquivos):
        self._dir = tempfile.TemporaryDirectory(prefix="niveis-")
        self.raiz = self._dir.name
        for caminho, texto in arquivos.items():
            completo = os.path.join(self.raiz, caminho)
            os.makedirs(os.path.dirname(completo), exist_ok=True)
            with open(completo, "w", encoding="utf-8") as f:
                f.write(texto)

    def verificar(self, *extra):
        r = subprocess.run([sys.executable, SCRIPT, "--raiz", self.raiz, *extra], capture_output=True, text=True)
        return r.returncode, r.stdout

    def fechar(self):
        self._dir.cleanup()


# A downward include (core reads the platform) in every tree, so each case shows only what it plants.
BASE = {
    "src/plataforma/sistema/Excecoes.h": "#pragma once\n",
    "src/core/bibliotecaTexto.h": '#pragma once\n#include "plataforma/sistema/Excecoes.h"\n',
    "src/core/bibliotecaTexto.cpp": '#include "core/bibliotecaTexto.h"\n#include <string>\n',
    "src/shell/uDMMaster.h": '#pragma once\n#include "core/bibliotecaTexto.h"\n',
    "src/nfe/uNfe.h": '#pragma once\n#include "shell/uDMMaster.h"\n',
    "src/pagamentos/uPag.h": "#pragma once\n",
    "src/programa/uFrmPrincipal.h": '#pragma once\n#include "nfe/uNfe.h"\n#include "pagamentos/uPag.h"\n',
    "app/caldrivo/Caldrivo.cpp": '#include "programa/uFrmPrincipal.h"\n',
    "tools/mervan-db/Estacao.h": "#pragma once\n",
    "tools/mervan-db/main.cpp": '#include "Estacao.h"\n#include "xlsxwriter.h"\n#include "core/bibliotecaTexto.h"\n',
}


class Includes(unittest.TestCase):
    def caso(self, extra):
        arvore = Arvore({**BASE, **extra})
        self.addCleanup(arvore.fechar)
        return arvore.verificar()

    def test_arvore_em_ordem_passa(self):
        # Downward, same folder (quoted by folder or beside the file), system and third-party headers.
        codigo, saida = self.caso({})
        self.assertEqual(codigo, 0, saida)
        self.assertEqual(saida, "")

    def test_include_para_cima_falha_com_arquivo_linha_e_os_dois_niveis(self):
        codigo, saida = self.caso({
            "src/core/biblioteca.cpp": '#include "core/bibliotecaTexto.h"\n\n#include "programa/uFrmPrincipal.h"\n'})
        self.assertEqual(codigo, 1)
        self.assertIn(f'src/core/biblioteca.cpp:3: {n_core} includes "programa/uFrmPrincipal.h"'
                      f' of {n_programa}: upward', saida)
        self.assertEqual(len(saida.splitlines()), 1, saida)

    def test_include_de_lado_entre_subsistemas_do_mesmo_nivel_falha(self):
        codigo, saida = self.caso({"src/pagamentos/uPag.cpp": '#include "pagamentos/uPag.h"\n#include "nfe/uNfe.h"\n'})
        self.assertEqual(codigo, 1)
        self.assertIn(f'src/pagamentos/uPag.cpp:2: {n_pagamentos} includes "nfe/uNfe.h" of {n_nfe}:'
                      " sideways, same level", saida)

    def test_include_de_lado_entre_programas_falha(self):
        codigo, saida = self.caso({"app/brivalto/Brivalto.cpp": '#include "../caldrivo/Caldrivo.h"\n',
                                   "app/caldrivo/Caldrivo.h": "#pragma once\n"})
        self.assertEqual(codigo, 1)
        self.assertIn("app/brivalto/Brivalto.cpp:1: app/brivalto", saida)
        self.assertIn("of app/caldrivo", saida)

    def test_include_de_cabecalho_que_ainda_nao_existe_conta_pela_pasta(self):
        codigo, saida = self.caso({"src/core/bibliotecaDB.cpp": '#include "shell/uSessao.h"\n'})
        self.assertEqual(codigo, 1)
        self.assertIn("src/core/bibliotecaDB.cpp:1:", saida)
        self.assertIn(f"of {n_shell}: upward", saida)

    def test_pasta_fora_da_tabela_falha(self):
        codigo, saida = self.caso({"src/novidade/uNovo.h": '#pragma once\n#include "core/bibliotecaTexto.h"\n'})
        self.assertEqual(codigo, 1)
        self.assertIn("src/novidade/uNovo.h: folder novidade is not in the level table", saida)
        # and a known folder that includes it
        codigo, saida = self.caso({"src/novidade/uNovo.h": "#pragma once\n",
                                   "src/programa/uMenu.cpp": '#include "novidade/uNovo.h"\n'})
        self.assertEqual(codigo, 1)
        self.assertIn(f'src/programa/uMenu.cpp:1: {n_programa} includes "novidade/uNovo.h"'
                      " of novidade (not in the table)", saida)

    def test_cada_violacao_numa_linha(self):
        codigo, saida = self.caso({
            "src/core/a.cpp": '#include "shell/uDMMaster.h"\n#include "nfe/uNfe.h"\n',
            "src/shell/b.h": '#pragma once\n  #  include "programa/uFrmPrincipal.h"\n'})
        self.assertEqual(codigo, 1)
        linhas = saida.splitlines()
        self.assertEqual(len(linhas), 3, saida)
        self.assertTrue(linhas[0].startswith("src/core/a.cpp:1: "), linhas)
        self.assertTrue(linhas[1].startswith("src/core/a.cpp:2: "), linhas)
        self.assertTrue(linhas[2].startswith("src/shell/b.h:2: "), linhas)

    def test_lista_do_cmake_fora_da_ordem_da_tabela_falha(self):
        ordem = [p for pastas in _tabela()[:-1] for p in pastas]
        certa = "set(MERVAN_NIVEIS\n    " + " ".join(ordem) + ")\n"
        codigo, saida = self.caso({"CMakeLists.txt": certa})
        self.assertEqual(codigo, 0, saida)
        trocada = ordem[:]
        i, j = trocada.index("core"), trocada.index("shell")
        trocada[i], trocada[j] = trocada[j], trocada[i]
        codigo, saida = self.caso({"CMakeLists.txt": "set(MERVAN_NIVEIS " + " ".join(trocada) + ")\n"})
        self.assertEqual(codigo, 1)
        self.assertIn("CMakeLists.txt: MERVAN_NIVEIS is not the order of scripts/verificar-niveis", saida)


NINJA = """
build src/core/libcore.a: CXX_STATIC_LIBRARY_LINKER__core_Debug src/core/a.o
build src/core/teste_core: CXX_EXECUTABLE_LINKER__teste_core_Debug src/core/t.o | src/core/libcore.a
  FLAGS = -g
  LINK_LIBRARIES = src/core/libcore.a  tests/apoio/libmervan_teste_base.a  {extra}/usr/lib/libgtest.a  -lQt6Core
build app/caldrivo/Caldrivo: CXX_EXECUTABLE_LINKER__Caldrivo_Debug app/caldrivo/c.o
  LINK_LIBRARIES = src/programa/libprograma.a  src/nfe/libnfe.a  src/core/libcore.a
build src/nfe/teste_nfe: CXX_EXECUTABLE_LINKER__teste_nfe_Debug src/nfe/t.o
  LINK_LIBRARIES = src/nfe/libnfe.a  src/shell/libshell.a  {lado}src/core/libcore.a
"""


# Direct links of each target, as the root CMakeLists.txt writes them.
TSV = ("core\tcore\tplataforma_sistema;Qt6::Widgets;{core}\n"
       "core\tteste_core\tcore;mervan_teste_base\n"
       "esquema\tesquema\tplataforma_sistema\n"
       "plataforma/sistema\tplataforma_sistema\tQt6::Core\n"
       "shell\tshell\tcore;$<LINK_ONLY:esquema>\n"
       "programa\tprograma\tshell\n")


class Ligacoes(unittest.TestCase):
    def caso(self, extra="", lado="", core=""):
        arvore = Arvore({"build/build.ninja": NINJA.format(extra=extra, lado=lado),
                         "build/niveis-ligacoes.tsv": TSV.format(core=core)})
        self.addCleanup(arvore.fechar)
        return arvore.verificar("--ligacoes", os.path.join(arvore.raiz, "build"))

    def test_ligacoes_para_baixo_passam(self):
        codigo, saida = self.caso()
        self.assertEqual(codigo, 0, saida)

    def test_biblioteca_que_liga_outra_acima_falha(self):
        codigo, saida = self.caso(core="$<LINK_ONLY:programa>")
        self.assertEqual(codigo, 1)
        self.assertIn(f"core: {n_core} links programa of {n_programa}: upward", saida)
        self.assertEqual(len(saida.splitlines()), 1, saida)

    def test_programa_de_teste_que_liga_biblioteca_acima_falha(self):
        codigo, saida = self.caso(extra="src/shell/libshell.a  src/programa/libprograma.a  ")
        self.assertEqual(codigo, 1)
        self.assertIn(f"src/core/teste_core: {n_core} links libshell.a of {n_shell}: upward", saida)
        self.assertIn(f"src/core/teste_core: {n_core} links libprograma.a of {n_programa}: upward",
                      saida)

    def test_programa_de_teste_que_liga_vizinho_do_mesmo_nivel_falha(self):
        codigo, saida = self.caso(lado="src/pagamentos/libpagamentos.a  ")
        self.assertEqual(codigo, 1)
        self.assertIn(f"src/nfe/teste_nfe: {n_nfe} links libpagamentos.a of {n_pagamentos}:"
                      " sideways, same level", saida)


if __name__ == "__main__":
    unittest.main()
