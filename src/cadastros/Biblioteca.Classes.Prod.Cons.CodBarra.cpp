// Biblioteca.Classes.Prod.Cons.CodBarra.cpp
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmProdConsCodBarraSel.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace cadastros {

namespace {

// The select lists share one set of columns in one order, which the union in
// ProdConsCodBarra_SqlBarras needs and which lets Consulta read any row found by the same names.
const char* const cSqlGrade = "select q.CodProd, q.Numero, q.CodBarra, 1 as QtEmb,\r\n";
const char* const cSqlGradeSemBarras = "select q.CodProd, q.Numero, Null as CodBarra, 1 as QtEmb,\r\n";
const char* const cSqlProduto = "       pr.Descr as lkProd01Descr, pr.Refe as lkProd01Refe,\r\n"
                                "       prM.Descr as lkProd01MarcaDescr,\r\n"
                                "       prC.Descr as lkProd01ColecaoDescr\r\n";
const char* const cSqlDeQtda01 = "from Qtda01 q\r\n"
                                 "     inner join Prod01 pr on (pr.CodProd=q.CodProd)\r\n";
// Devi01 holds the grade in CodClie and the barcode in Defeito, renamed here to match the grade
// rows. QtEmb comes from the row, whereas a grade's own barcode counts as 1.
const char* const cSqlDeDevi01 = "select d.CodProd, d.CodClie as Numero, d.Defeito as CodBarra, d.QtEmb,\r\n";
const char* const cSqlJuntaDevi01 = "from Devi01 d\r\n"
                                    "     inner join Prod01 pr on (pr.CodProd=d.CodProd)\r\n";
// Left joins, so a product without a brand or collection is still found.
const char* const cSqlMarcaColecao = "     left  join Prod01_Marca   prM on (prM.Cod_Marca=pr.Cod_Marca)\r\n"
                                     "     left  join Prod01_Colecao prC on (prC.Id       =pr.ColecaoId)\r\n";

// Adds the form unless the list has it already (letter case ignored).
void AdicionaForma(core::TDynamicStringArray& pLista, const std::string& pForma)
{
    if (std::none_of(pLista.begin(), pLista.end(), [&](const std::string& f) { return SameText(f, pForma); }))
        pLista.push_back(pForma);
}

// True from 9 characters up, and for two shorter cases that depend on vEmpresa: exactly 5
// characters with "QGW", exactly 6 when it starts with "XW". Consulta refuses these codes while
// vCfg_EAN13 is off.
bool PrecisaEan13(const std::string& pCodigo)
{
    const int n = core::TextoTamanho(pCodigo);
    return n >= 9 || (n == 5 && shell::vEmpresa == "QGW") || (n == 6 && shell::vEmpresa.starts_with("XW"));
}

// The product code of a scale label, from the label layout of the store.
std::string CodProdDaEtiquetaBalanca(const std::string& pCodigo)
{
    // Positions count from 1. With start 2 and length 4, "2012300456789" gives "0123", padded to
    // "00123".
    return core::ZerosEsquerda(core::TextoCopia(pCodigo, shell::vBalanca_CodigoIni, shell::vBalanca_CodigoTam), 5);
}

} // namespace

std::string ProdConsCodBarra_SqlGrade()
{
    return std::string(cSqlGradeSemBarras) + cSqlProduto + cSqlDeQtda01 + cSqlMarcaColecao +
           "where (q.CodProd=:CODPROD)\r\n"
           "  and (q.Numero=:NUMERO)";
}

std::string ProdConsCodBarra_SqlBarras(const core::TDynamicStringArray& pCandidatos, core::TSqlParametros& pParametros)
{
    // Each half of the union has its own list, so the same candidates are bound twice, under the
    // prefixes C and D.
    const std::string listaQ = Ean_ListaParametros(pCandidatos, "C", pParametros);
    const std::string listaD = Ean_ListaParametros(pCandidatos, "D", pParametros);
    return std::string(cSqlGrade) + cSqlProduto + cSqlDeQtda01 + cSqlMarcaColecao +
           "where (q.CodBarra " + listaQ + " )\r\n"
           "union All\r\n" +
           cSqlDeDevi01 + cSqlProduto + cSqlJuntaDevi01 + cSqlMarcaColecao + "where (d.Defeito " + listaD + " )";
}

TProdConsCodBarra::TProdConsCodBarra() : fProd01(std::make_unique<TProd01>())
{
}

TProdConsCodBarra::~TProdConsCodBarra() = default;

// Turns the code into a list of barcode candidates and, where possible, an 8-character product and
// grade; looks both up into one list; then takes the only row or the user's pick. The result
// fields are cleared first, so after false Codigo is empty and QtEmb is 1, not left over from the
// previous read.
bool TProdConsCodBarra::Consulta(TForm* pChamadoPeloForm, std::string& pCodBarra)
{
    fCodBarra = pCodBarra;
    fCodBalanca = false;
    fCodigo.clear();
    fProd01->CodProd("");
    fProd01->Descr("");
    fProd01->Refe("");
    fQtEmb = 1;
    core::TDynamicStringArray candidatos;

    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    // The rows found; the dialog is made only when there is a choice to show.
    TClientDataSet lista;
    ProdConsCodBarraSel_CriarLista(lista);

    std::string codigo = pCodBarra;
    // A scale label names only the product, so grade 001 is added: product 00123 becomes
    // "00123001". The candidates stay empty and only the product and grade lookup runs.
    if (core::TextoTamanho(codigo) == 13 && codigo.starts_with("2") && shell::Empresa_Perfil("WQY")) {
        fCodBalanca = true;
        codigo = CodProdDaEtiquetaBalanca(codigo) + "001";
    } else {
        // This refusal comes before pCodBarra is rewritten, so the caller keeps the code as it was
        // typed.
        if (PrecisaEan13(codigo) && !shell::vCfg_EAN13) {
            core::Msg_Informacao("O sistema não está parametrizado para \"Lê EAN13\"!", core::cCaixaMedia);
            return false;
        }
        if (core::TextoTamanho(codigo) >= 5) {
            if (shell::Empresa_Perfil("ZK "))
                candidatos = Ean_FormasEncurtadas(codigo);
            else
                TDmMasterProd01Qtda01::EanConvertParaConsA(codigo, candidatos);
        }
        // Eight characters not starting with five zeros add only the code itself. Any other code
        // is tried with each count of leading zeros up to 14 characters, so "1234567" gives the
        // forms of 7 to 14 characters. The length is tested after adding, so a code already longer
        // than 14 is still tried once.
        if (core::TextoTamanho(codigo) == 8 && !codigo.starts_with("00000")) {
            AdicionaForma(candidatos, codigo);
        } else {
            for (std::string forma = codigo;; forma = "0" + forma) {
                AdicionaForma(candidatos, forma);
                if (core::TextoTamanho(forma) >= 14)
                    break;
            }
        }
        // With a single grade, 6 or 7 characters are read as product and grade missing their
        // leading zeros, and up to 5 as the product alone: "123001" and "123" both become
        // "00123001".
        if (shell::vPar_GRADE_UNICA && core::TextoTamanho(codigo) < 8) {
            codigo = core::TextoTamanho(codigo) >= 6 ? core::ZerosEsquerda(codigo, 8) : core::ZerosEsquerda(codigo, 5) + "001";
        } else if (shell::Empresa_Perfil("ZIV") && core::TextoTamanho(codigo) < 8) {
            // codigo keeps its short length in this branch, so the product and grade lookup below
            // is skipped and only the candidates are searched.
            AdicionaForma(candidatos, core::ZerosEsquerda(codigo, 6));
        } else {
            codigo = core::ZerosEsquerda(codigo, 8);
        }
    }
    // Handed back before the lookups, so the caller gets the rewritten code even when nothing is
    // found or the user picks nothing.
    pCodBarra = codigo;

    // "00123001" is split into product 00123 and grade 001. A barcode of 8 characters passes this
    // test too, so both lookups can add rows for one code.
    if (core::TextoTamanho(codigo) == 8 &&
        core::SqlFD_Abrir(*q, ProdConsCodBarra_SqlGrade(),
                          {{"CODPROD", core::TextoCopia(codigo, 1, 5)}, {"NUMERO", core::TextoCopia(codigo, 6, 3)}}))
        ProdConsCodBarraSel_Add(lista, *q);
    if (!candidatos.empty()) {
        core::TSqlParametros parametros;
        const std::string sql = ProdConsCodBarra_SqlBarras(candidatos, parametros);
        if (core::SqlFD_Abrir(*q, sql, parametros))
            ProdConsCodBarraSel_Add(lista, *q);
    }
    q->Close();

    if (lista.IsEmpty()) {
        core::Msg_Informacao("Não foi possível encontrar esse produto!", core::cCaixaEstreita);
        return false;
    }
    // Declared outside the if because p below may refer to the dialog's dataset, which must live
    // until the fields are read.
    std::unique_ptr<TFrmProdConsCodBarraSel> sel;
    if (lista.RecordCount() > 1) {
        sel.reset(NovoForm<TFrmProdConsCodBarraSel>(nullptr));
        sel->Iniciar();
        sel->Add(lista);
        if (!sel->Seleciona(pChamadoPeloForm, codigo))
            return false;
    }
    // After a choice, the row is the one the dialog's cdsProduto stands on; otherwise it is the
    // single row of lista.
    TDataSet& p = sel ? static_cast<TDataSet&>(sel->cdsProduto) : lista;
    fCodigo = p.FieldByName("CodProd").AsString() + p.FieldByName("Numero").AsString();
    fProd01->CodProd(p.FieldByName("CodProd").AsString());
    fProd01->Descr(p.FieldByName("lkProd01Descr").AsString());
    fProd01->Refe(p.FieldByName("lkProd01Refe").AsString());
    fQtEmb = p.FieldByName("QtEmb").AsInteger();
    return true;
}

} // namespace cadastros
