// EtiquetasDeBench.h - what the label benchmarks share: the products they print (groups, products of two grades
// each, one with a barcode), an attachment in the printer's code page for the bare side, and a port file read
// back whole.
#pragma once
#include "ComandoDireto.h"
#include <firebird/Interface.h>
#include <fstream>
#include <sstream>
#include <string>

// 25 groups and pProdutos products, codes "00001" on, each with the grades "038" (with a barcode) and "040"
// (without), in one execute block.
inline void EtiquetasDeBench_Carregar(const std::string& arquivo, int pProdutos)
{
    using namespace Firebird;
    Bench_SemEscritaForcada(arquivo);
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    const std::string produtos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare c varchar(5);\n"
        "begin\n"
        "  while (i < 25) do begin\n"
        "    insert into GRUP01 (GRUPO, TITULO) values (lpad(:i + 1, 3, '0'), 'VESTUÁRIO ' || (:i + 1));\n"
        "    i = i + 1;\n"
        "  end\n"
        "  i = 0;\n"
        "  while (i < " + std::to_string(pProdutos) + ") do begin\n"
        "    c = lpad(:i + 1, 5, '0');\n"
        "    insert into PROD01 (CODPROD, DESCR, REFE, GRUPO, VENDA)\n"
        "      values (:c, 'CAMISETA ALGODÃO GOLA V ' || :c || ' AZUL MARINHO', 'RF-' || mod(:i, 700),\n"
        "        lpad(mod(:i, 25) + 1, 3, '0'), 19.9 + mod(:i, 2000) * 1.37);\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values (:c, '038', '789' || lpad(:i, 9, '0') || '5');\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values (:c, '040', '');\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    anexo->execute(&status, tr, 0, produtos.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

// An attachment whose texts come in the printer's code page, as the bare side writes them unchanged.
inline Firebird::IAttachment* EtiquetasDeBench_AnexarWin1252(Firebird::ThrowStatusWrapper& status,
                                                             Firebird::IMaster* mestre, const std::string& arquivo)
{
    using namespace Firebird;
    IXpbBuilder* dpb = mestre->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&status, isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    IAttachment* anexo = mestre->getDispatcher()->attachDatabase(&status, arquivo.c_str(),
                                                                 dpb->getBufferLength(&status), dpb->getBuffer(&status));
    dpb->dispose();
    return anexo;
}

// The bytes of a port file as written.
inline std::string EtiquetasDeBench_Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
