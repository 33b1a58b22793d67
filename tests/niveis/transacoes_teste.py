#!/usr/bin/env python3
"""The transaction check on small trees made for each case: what it must refuse, naming file:line, and what it
lets by."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "verificar-transacoes")


def verificar(arquivos):
    with tempfile.TemporaryDirectory(prefix="transacoes-") as raiz:
        for caminho, texto in arquivos.items():
            completo = os.path.join(raiz, caminho)
            os.makedirs(os.path.dirname(completo), exist_ok=True)
            with open(completo, "w", encoding="utf-8") as f:
                f.write(texto)
        r = subprocess.run([sys.executable, SCRIPT, "--raiz", raiz], capture_output=True, text=True)
        return r.returncode, r.stdout


class Transacoes(unittest.TestCase):
    def test_chamadas_por_fora_do_escopo_falham_com_arquivo_e_linha(self):
        casos = [
            ("src/vendas/uVenda.cpp", "void f(TIBCTransaction& tr)\n{\n    tr.CommitRetaining();\n}\n", 3,
             "CommitRetaining()"),
            ("src/nfe/uNota.cpp", "void f()\n{\n    dm->IBCTransaction_Venda.Rollback();\n}\n", 3, "Rollback()"),
            ("src/fiscal/uEcf.cpp", "void f(std::unique_ptr<TIBCTransaction>& t) { t->Commit(); }\n", 1, "Commit()"),
            ("src/shell/uDm.cpp", "void f(TFDTransaction& t)\n{\n  t . RollbackRetaining ();\n}\n", 3,
             "RollbackRetaining()"),
            ("src/vendas/uManual.cpp", "void f() { IBServer.StartTransaction(); }\n", 1, "StartTransaction()"),
            ("src/vendas/uTela.cpp", "\nvoid f() { core::Sql_TransacaoIniciar(dm.Venda); }\n", 2,
             "Sql_TransacaoIniciar()"),
            ("src/nfe/uMovi.cpp", "void f() { core::SqlFD_TransacaoIniciar(*tr); }\n", 1, "SqlFD_TransacaoIniciar()"),
            ("src/cadastros/uCad.cpp", "T::T() { Tr.DefaultCloseAction(taCommitRetaining); }\n", 1,
             "DefaultCloseAction(taCommitRetaining)"),
            ("app/caldrivo/Caldrivo.cpp", 'void f() { q.ExecSQL("COMMIT"); }\n', 1, 'the statement "COMMIT"'),
            ("tools/mervan-db/main.cpp", 'void f() { Sql_Executar(q, " rollback retain ;"); }\n', 1,
             'the statement "rollback retain ;"'),
            # A comment or a digit separator before the call does not hide it.
            ("src/vendas/uSep.cpp", "int n = 1'000; /* x */ void f() { tr.Commit(); }\n", 1, "Commit()"),
        ]
        for arquivo, texto, linha, oque in casos:
            with self.subTest(arquivo):
                codigo, saida = verificar({arquivo: texto})
                self.assertEqual(codigo, 1, saida)
                self.assertEqual(saida, f"{arquivo}:{linha}: {oque} outside the transaction scope"
                                        " (core::TTransacaoEscopo)\n")

    def test_o_escopo_o_substituto_e_o_que_nao_e_chamada_passam(self):
        codigo, saida = verificar({
            "src/core/bibliotecaTransacao.cpp": "void f() { m_tr->Commit(); m_tr->RollbackRetaining(); }\n",
            "src/plataforma/dados/motor.cpp": "void MotorConexao::Commit() { m_padrao->Commit(); }\n",
            "src/core/bibliotecaDB.cpp": "bool Sql_TransacaoIniciar(T& t) { t.StartTransaction(); return true; }\n",
            "src/esquema/Esquema.cpp": "void f(TIBCTransaction& tr) { tr.Commit(); }\n",
            # Declarations, comments, texts that only mention a commit, names that contain one.
            "src/core/bibliotecaDB.h": "bool Sql_TransacaoIniciar(TIBCTransaction& transacao);\n",
            "src/vendas/uVenda.cpp": (
                "// tr.Commit() by hand is what the scope replaces\n"
                "/* tr.Rollback();\n   tr.CommitRetaining(); */\n"
                'const char* m = "tr.Commit() falhou, commit depois";\n'
                "void f() { core::TTransacaoEscopo t(tr, core::Retendo); t.Confirmar(); RollbackSeAtiva(x); }\n"
                "void g() { tr.DefaultCloseAction(taRollbackRetaining); }\n"),
            # Tests and benchmarks stand for the caller: not read.
            "tests/vendas/uVenda_teste.cpp": "void f() { venda.Commit(); }\n",
            "bench/dados_bench.cpp": "void f() { tr.StartTransaction(); }\n",
        })
        self.assertEqual(codigo, 0, saida)
        self.assertEqual(saida, "")

    def test_cada_chamada_numa_linha(self):
        codigo, saida = verificar({
            "src/nfe/a.cpp": "void f() {\n  tr.CommitRetaining();\n}\nvoid g() { tr.Rollback(); tr.Commit(); }\n",
            "src/nfe/b.cpp": 'void f() {\n  const char* s = R"(\nx)"; tr.Commit();\n}\n'})
        self.assertEqual(codigo, 1)
        self.assertEqual([l.split(" outside")[0] for l in saida.splitlines()],
                         ["src/nfe/a.cpp:2: CommitRetaining()", "src/nfe/a.cpp:4: Commit()",
                          "src/nfe/a.cpp:4: Rollback()", "src/nfe/b.cpp:3: Commit()"])


if __name__ == "__main__":
    unittest.main()
