// uDmPedido.cpp
#include "shell/uDmPedido.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace shell {

// Holds the order module: in-memory tables for orders and items, lookups that turn codes into
// text, tax code and ICMS conversions, and the SQL that reads, marks, confirms and writes PEDI01,
// MOVI01 and COND01. Order methods mostly run on a query the caller passes in and report failure
// as false, leaving commit or rollback to the caller; the open-sale mark is the exception and
// tries a transaction of its own first. Item writers share one path: check the component and the
// data, write the parent-product transfers, then the item, then its lot record. Store, user and
// version come from the session globals.
TDmPedido* DmPedido = nullptr;

TDmPedido::TDmPedido(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmPedido");
    IBCQuery1.Name("IBCQuery1");
    // DMMaster has to exist before this module is built. Without it IBCQuery1 is left with no
    // connection, and nothing in this file assigns one later.
    if (DMMaster)
        IBCQuery1.Connection(&DMMaster->IBServer);

    cdsPedi01.Name("cdsPedi01");
    // The lk columns are ordinary stored fields here, not live lookups: whoever fills a row must
    // fill them too. The exception is lkPart_CnpjCpf, which the BeforePost handler derives.
    cdsPedi01.CriarComCampos({{"Pedido", ftString, 10},          {"Data", ftDate},
                              {"Cpf", ftString, 11},             {"Tipo", ftString, 1},
                              {"CodForn", ftString, 6},          {"lkPart_Nome", ftString, 80},
                              {"lkPart_Ende", ftString, 100},    {"lkPart_Bairro", ftString, 40},
                              {"lkPart_Cep", ftString, 8},       {"lkPart_Cidade", ftString, 80},
                              {"lkPart_UF", ftString, 2},        {"lkPart_Tele", ftString, 11},
                              {"lkPart_Tele2", ftString, 11},    {"lkPart_Tele3", ftString, 11},
                              {"lkPart_CPF", ftString, 11},      {"lkPart_Cgc", ftString, 18},
                              {"lkPart_CnpjCpf", ftString, 20},  {"Vendedor", ftString, 4},
                              {"lkVend01_NomeVend", ftString, 80}, {"Transp", ftString, 6},
                              {"lkRespTecnico_Nome", ftString, 80}, {"Condicao", ftString, 2},
                              {"lkCond01_Descr", ftString, 60},  {"lkCond01_Percentual", ftFloat},
                              {"lkTipoDoc_Descricao", ftString, 40}, {"Obsp1", ftString, 80},
                              {"Tpg", ftString, 2},              {"Bruto", ftCurrency},
                              {"Desconto", ftCurrency},          {"Frete", ftCurrency}});
    // Hooked on the dataset rather than on a screen, so the derived document column is recomputed
    // on each Post, whoever edits the row.
    cdsPedi01.BeforePost = [this](TDataSet& ds) { cdsPedi01BeforePost(ds); };

    cdsMovi01.Name("cdsMovi01");
    cdsMovi01.CriarComCampos({{"Pedido", ftString, 10},        {"Tipo", ftString, 1},
                              {"Ambiente", ftString, 60},      {"CodProd", ftString, 5},
                              {"Numero", ftString, 3},         {"lkCodigo", ftString, 8},
                              {"lkProd01_Descr", ftString, 200}, {"lkProd01_Refe", ftString, 40},
                              {"lkProd01_Un", ftString, 1},    {"Qtdade", ftFloat},
                              {"QtdadeSol", ftFloat},          {"Preco", ftCurrency},
                              {"Preco_Bruto", ftCurrency}});
    cdsMovi01.BeforePost = [this](TDataSet& ds) { cdsMovi01BeforePost(ds); };

    cdsSngpcItem_MotivoPerda.Name("cdsSngpcItem_MotivoPerda");
    // Only the layout is made here. The rows arrive on the first call of
    // AbrirCdsSngpcItem_MotivoPerda or of LocalizaCdsSngpcItem_MotivoPerda.
    cdsSngpcItem_MotivoPerda.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 60}});
}

TDmPedido::~TDmPedido()
{
    // The global is cleared only when it still names this instance, so destroying a second module
    // does not take away the one in use.
    if (DmPedido == this)
        DmPedido = nullptr;
}

void TDmPedido::cdsPedi01BeforePost(TDataSet& DataSet)
{
    // The CNPJ wins when it holds more than spaces; otherwise the CPF is copied, even if that is
    // empty too. The test trims but the stored text does not, so padding around a CNPJ is kept.
    const std::string cgc = DataSet.FieldByName("lkPart_Cgc").AsString();
    DataSet.FieldByName("lkPart_CnpjCpf")
        .AsString(!Trim(cgc).empty() ? cgc : DataSet.FieldByName("lkPart_CPF").AsString());
}

void TDmPedido::cdsMovi01BeforePost(TDataSet& DataSet)
{
    // Product and number are joined without a separator: "01234" and "001" give "01234001". The
    // widths 5 and 3 exactly fill the 8 characters of lkCodigo, so widening either one means
    // widening that field as well.
    DataSet.FieldByName("lkCodigo")
        .AsString(DataSet.FieldByName("CodProd").AsString() + DataSet.FieldByName("Numero").AsString());
}

void TDmPedido::AbrirCdsSngpcItem_MotivoPerda()
{
    // The ids are what LocalizaCdsSngpcItem_MotivoPerda searches for, so changing one changes
    // which reason a given id finds. The entry -1 with a blank name lets "no reason" be located
    // like any other.
    static const std::pair<int, const char*> motivos[] = {
        {1, "Furto / Roubo"},
        {2, "Avaria"},
        {3, "Vencimento"},
        {4, "Apreensão / Recolhimento pela Visa"},
        {5, "Perda no processo"},
        {6, "Coleta para controle de qualidade"},
        {7, "Perda de exclusão da portaria 344"},
        {8, "Por desvio de qualidade"},
        {9, "Recolhimento do Fabricante"},
        {10, "Devolução ao fornecedor/distribuidora"},
        {-1, ""},
    };
    TClientDataSet& cds = cdsSngpcItem_MotivoPerda;
    // The dataset is created only once, then emptied and refilled on each call. Repeated calls
    // therefore do not duplicate the reasons, but rows added from outside are lost.
    if (!cds.Active())
        cds.CreateDataSet();
    cds.EmptyTable();
    for (const auto& [id, nome] : motivos) {
        cds.Append();
        cds.FieldByName("Id").AsInteger(id);
        cds.FieldByName("Nome").AsString(nome);
        cds.Post();
    }
    cds.First();
}

bool TDmPedido::LocalizaCdsSngpcItem_MotivoPerda(int pId)
{
    // Fills the list on first use, so callers need not open it beforehand. Locate also moves the
    // cursor: after an id of 3 returns true, the current row is "Vencimento". An unlisted id such
    // as 99 returns false.
    if (!cdsSngpcItem_MotivoPerda.Active() || cdsSngpcItem_MotivoPerda.IsEmpty())
        AbrirCdsSngpcItem_MotivoPerda();
    return cdsSngpcItem_MotivoPerda.Locate("Id", TValor(pId));
}

void TDmPedido::Pedi01TipoM_Obs(TMemDataSet& pCdsObs)
{
    // Fields can be defined only while the dataset is closed. Each is added only if the caller has
    // not defined it already, since a second definition under the same name would clash. An active
    // dataset is taken as it is and must already have Obs and ObsLabel.
    if (!pCdsObs.Active()) {
        for (const char* campo : {"Obs", "ObsLabel"})
            if (pCdsObs.FieldDefs().IndexOf(campo) < 0)
                pCdsObs.FieldDefs().Add(campo, ftString, 20);
        pCdsObs.CreateDataSet();
    }
    // Whatever the caller had in the dataset is discarded; it ends with exactly three rows, the
    // cursor on "estrada". Obs holds the lower-case code and ObsLabel the text to show.
    pCdsObs.EmptyTable();
    for (const auto& [obs, rotulo] : {std::pair{"estrada", "Estrada"}, {"online", "Online"}, {"showroom", "Showroom"}}) {
        pCdsObs.Append();
        pCdsObs.FieldByName("Obs").AsString(obs);
        pCdsObs.FieldByName("ObsLabel").AsString(rotulo);
        pCdsObs.Post();
    }
    pCdsObs.First();
}

std::string TDmPedido::EcToStr(TEncomendaConfeitaria pEc)
{
    // Only these two kinds have a code; any other value gives an empty string rather than an
    // error.
    switch (pEc) {
    case ecTelevendas: return "TEL";
    case ecBalcao: return "BAL";
    default: return "";
    }
}

std::string TDmPedido::TipoDoc_TpDocParaDescr(int Tp_Doc)
{
    // The position in the array is the document code: 0 is "OUTROS DOCUMENTOS", 3 is "CARTÃO POS",
    // 10 is "CONV. FUNCIONAL". New names go at the end, because inserting one in the middle shifts
    // the meaning of the codes after it.
    static const char* const nomes[] = {"OUTROS DOCUMENTOS", "DINHEIRO", "CHEQUE", "CARTÃO POS", "CARTÃO TEF",
                                        "RETIRADAS (VALE FUNCIONÁRIO)", "DUPLICATA", "VIDALINK", "CONSIGNADO",
                                        "TRN CENTRE", "CONV. FUNCIONAL"};
    // Both ends are checked before indexing. With eleven names, -1 and 11 give an empty text.
    if (Tp_Doc < 0 || Tp_Doc >= int(std::size(nomes)))
        return "";
    return nomes[Tp_Doc];
}

std::string TDmPedido::TipoParaDescr(const std::string& pTipo)
{
    static const std::pair<const char*, const char*> rotulos[] = {
        {"1", "S. Venda"},
        {"2", "E. Compra"},
        {"3", "S. Transferência"},
        {"4", "E. Transferência"},
        {"5", "E. Devolução"},
        {"6", "S. Devolução"},
        {"n", "Nota de Ajuste"},
        {"H", "S. Venda(Agrupada)"},
        {"Z", "S. Venda(Cancelada)"},
        {"P", "E. Compra(Cancelada)"},
        {"R", "S. Transferência(Cancelada)"},
        {"S", "E. Transferência(Cancelada)"},
        {"Y", "E. Devolução(Cancelada)"},
        {"Q", "S. Devolução(Cancelada)"},
        {"K", "Op. consignado"},
    };
    // The comparison is exact and case matters: "n" gives "Nota de Ajuste" while "N" finds nothing
    // and gives an empty text.
    for (const auto& [tipo, rotulo] : rotulos)
        if (pTipo == tipo)
            return rotulo;
    return "";
}

// ---------------------------------------------------------------- tax codes

namespace {

bool LojaSubTrib(const std::string& pLoja)
{
    // An index of 0 or below counts as no store, and the answer is then false. The check has to
    // come before the cast to size_t, which would turn a negative index into a huge one.
    const int i = Loja_Indice(pLoja);
    return i > 0 && vLojaPar_FrmVenda_SubTrib[size_t(i)];
}

std::string LojaUF(const std::string& pLoja)
{
    // An unknown store gives a blank state, which matches no entry of the rate table, so the rate
    // conversions below leave the item's rate alone.
    const int i = Loja_Indice(pLoja);
    return i > 0 ? vLoja01_UF[size_t(i)] : std::string();
}

bool Entre(const std::string& s, std::initializer_list<const char*> codigos)
{
    // The whole text must match, ignoring case; a code that merely begins with a listed one does
    // not count, so "10" does not match "101".
    return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return SameText(s, c); });
}

// Interstate ICMS rates of the Senate resolution: 7 % from the South and Southeast (ES excepted) to the
// other states, 12 % otherwise. Rows are the origin, columns the destination, in the order of vUFs.
constexpr std::array<const char*, 27> vUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                              "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                              "RN", "RS", "RJ", "RO", "RR", "SC", "SP", "SE", "TO"};
// Each cell takes three characters, two digits and a space, so the rate for column c starts at c *
// 3. The diagonal is blank because a state has no interstate rate with itself. The spacing is part
// of the data: a lost space shifts the cells after it to the wrong state.
constexpr std::array<const char*, 27> vAliqInterestadual = {
    "   12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // AC
    "12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // AL
    "12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // AM
    "12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // AP
    "12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // BA
    "12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // CE
    "12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // DF
    "12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // ES
    "12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // GO
    "12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // MA
    "12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // MT
    "12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12 12 12",  // MS
    "07 07 07 07 07 07 07 07 07 07 07 07    07 07 12 07 07 07 12 12 07 07 12 12 07 07",  // MG
    "12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12 12",  // PA
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12 12 12",  // PB
    "07 07 07 07 07 07 07 07 07 07 07 07 12 07 07    07 07 07 12 12 07 07 12 12 07 07",  // PR
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12 12",  // PE
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12 12",  // PI
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12 12 12 12",  // RN
    "07 07 07 07 07 07 07 07 07 07 07 07 12 07 07 12 07 07 07    12 07 07 12 12 07 07",  // RS
    "07 07 07 07 07 07 07 07 07 07 07 07 12 07 07 12 07 07 07 12    07 07 12 12 07 07",  // RJ
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12 12",  // RO
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12 12 12 12",  // RR
    "07 07 07 07 07 07 07 07 07 07 07 07 12 07 07 12 07 07 07 12 12 07 07    12 07 07",  // SC
    "07 07 07 07 07 07 07 07 07 07 07 07 12 07 07 12 07 07 07 12 12 07 07 12    07 07",  // SP
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12    12",  // SE
    "12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12   ",  // TO
};

int UFIndice(const std::string& uf)
{
    // The match is exact, so a lower-case or padded state gives -1. IcmsNovoDF reads that as "no
    // interstate rate" and keeps the item's own.
    for (size_t i = 0; i < vUFs.size(); ++i)
        if (uf == vUFs[i])
            return int(i);
    return -1;
}

} // namespace

std::string TDmPedido::CstToCsosn(const std::string& pCst, bool pIsento, const std::string& pLoja,
                                  const std::string& pPartic_RegimeTributario)
{
    // The first character is the origin digit, kept in front of whatever code results; up to three
    // characters after it are the tax situation. "060" splits into "0" and "60", "0102" into "0"
    // and "102". A text of one character or none has no situation and falls through to be returned
    // unchanged.
    const std::string o = pCst.substr(0, 1);
    const std::string s = pCst.size() > 1 ? pCst.substr(1, 3) : std::string();
    const bool subTrib = LojaSubTrib(pLoja);
    // Shared by the taxed codes and by substituted goods in a store without tax substitution.
    // "000" becomes "0101", or "0102" when the item is exempt or the participant's regime is "1".
    const auto tributada = [&] { return o + (pIsento || pPartic_RegimeTributario == "1" ? "102" : "101"); };
    std::string r;
    // Codes already in CSOSN form are listed beside the CST ones, so a converted value may pass
    // through again. It is then recomputed: "0101" turns into "0102" if the item is now exempt.
    if (Entre(s, {"00", "20", "101", "102"}))
        r = tributada();
    else if (Entre(s, {"40", "41", "50", "51"}))
        r = o + "102";
    else if (Entre(s, {"10", "70"}))
        r = o + "201";
    else if (Entre(s, {"30"}))
        r = o + "202";
    else if (Entre(s, {"60", "500"}))
        r = subTrib ? o + "500" : tributada();
    else if (Entre(s, {"90", "900"}))
        r = o + (pIsento ? "102" : "900");
    else
        r = pCst;
    // This runs after the table because it works on the result. For profile ZQV in a store with
    // tax substitution, both 101 and 102 end as 500: "000" goes to "0101" and then to "0500", and
    // an exempt "090" goes through "0102" to the same place.
    if (Empresa_Perfil("ZQV") && subTrib && (SameText(r, o + "101") || SameText(r, o + "102")))
        r = o + "500";
    return r;
}

std::string TDmPedido::CsosnToCst(const std::string& pCst, const std::string& pLoja)
{
    // Not an exact inverse of CstToCsosn, since several CST codes share one CSOSN: "020" goes to
    // "0101" and comes back as "000", "070" goes to "0201" and comes back as "010". Keep the
    // original code if it is needed later.
    const std::string o = pCst.substr(0, 1);
    const std::string s = pCst.size() > 1 ? pCst.substr(1, 3) : std::string();
    if (Entre(s, {"00", "101", "102", "103"}))
        return o + "00";
    if (Entre(s, {"10", "201"}))
        return o + "10";
    if (Entre(s, {"30", "202"}))
        return o + "30";
    // Substituted goods stay "60" only where the store has tax substitution; elsewhere they count
    // as fully taxed, so "0500" gives "000".
    if (Entre(s, {"60", "500"}))
        return o + (LojaSubTrib(pLoja) ? "60" : "00");
    if (Entre(s, {"90", "900"}))
        return o + "90";
    // A situation outside the groups above, such as "40" or "20", is returned as it came, origin
    // digit included.
    return pCst;
}

Currency TDmPedido::IcmsNovo(const std::string& pLoja, const std::string&, Currency pIcmsOld)
{
    // Only a rate of exactly 17 is raised, and only for stores in these three states. The date
    // tested is the session's current day, not the order's, so reprocessing an older order also
    // gives 18. The second parameter is unnamed and has no effect.
    if (pIcmsOld == Currency(17) && vDataHoje >= EncodeDate(2016, 1, 1) && Entre(LojaUF(pLoja), {"DF", "MA", "SP"}))
        return Currency(18);
    return pIcmsOld;
}

Currency TDmPedido::IcmsNovoDF(const std::string& pLoja, const std::string& pDestUF, const std::string& pNcm,
                               Currency pIcmsOld)
{
    const std::string uf = LojaUF(pLoja);
    // Within the same state the internal rule applies, so 17 in an SP store selling to SP becomes
    // 18. This test also keeps the blank diagonal of the table from being reached.
    if (uf == pDestUF)
        return IcmsNovo(pLoja, pNcm, pIcmsOld);
    // 4, 7 and 12 are already interstate rates, so an item carrying one is not looked up again.
    // Running the method on its own result therefore changes nothing.
    if (pIcmsOld == Currency(4) || pIcmsOld == Currency(7) || pIcmsOld == Currency(12))
        return pIcmsOld;
    const int linha = UFIndice(uf), coluna = UFIndice(pDestUF);
    // A state outside the table (blank, "EX" abroad) has no interstate rate: the item keeps its own.
    if (linha < 0 || coluna < 0)
        return pIcmsOld;
    // From SP (row 24) to BA (column 4) the cell starts at 12 and reads "07", so 17 becomes 7. To
    // MG (column 12) it starts at 36 and reads "12".
    const std::string celula = Trim(std::string(vAliqInterestadual[size_t(linha)]).substr(size_t(coluna) * 3, 2));
    int aliquota = 0;
    if (!TryStrToInt(celula, aliquota))
        return pIcmsOld;
    return Currency(aliquota);
}

// ---------------------------------------------------------------- PEDI01 and MOVI01

bool TDmPedido::ExitePedi01(TIBCQuery& pIBCQuery, const std::string& pPedido)
{
    // False means either that the order is absent or that the query failed; the two cannot be told
    // apart here. The caller's query is used and is not closed afterwards, so it must not be
    // holding a result that is still needed.
    return core::Sql_Abrir(pIBCQuery, " select p.pedido from pedi01 p where p.pedido=:PEDIDO ", {{"PEDIDO", pPedido}},
                           true) &&
           !pIBCQuery.Eof();
}

bool TDmPedido::ExitePedi01Tipo(TIBCQuery& pIBCQuery, const std::string& pPedido, const std::string& pTipo)
{
    // As ExitePedi01, but the order must also be of the given type: an order that exists under
    // another type gives false.
    return core::Sql_Abrir(pIBCQuery, " select p.pedido from pedi01 p where p.pedido=:PEDIDO  and (p.tipo=:TIPO)",
                           {{"PEDIDO", pPedido}, {"TIPO", pTipo}}, true) &&
           !pIBCQuery.Eof();
}

bool TDmPedido::Pedi01TpAProxData(const std::string& pPedi01Loja, TDateTime pPedi01Data, TDateTime& pDataAnterior,
                                  TDateTime& pDataPosterior)
{
    if (!DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    // The time is dropped so that the whole day counts as "up to the date". With type A orders on
    // the 10th and 20th, asking for the 15th gives both; asking for the 20th gives the 20th as the
    // earlier date and no later one.
    const TValor dia = TValor::Data(core::Data_SoData(pPedi01Data));
    // Grouping by store yields no row at all when the store has no type A order, hence the Eof
    // test. Without the grouping the aggregates would return one row of nulls.
    if (!core::Sql_Abrir(*q,
                         "select p.loja,\r\n"
                         "       Max(case when (p.Data<=:DATA) then p.Data else null end) as DataAnterior,\r\n"
                         "       Min(case when (p.Data> :DATA) then p.Data else null end) as DataPosterior\r\n"
                         "from pedi01 p\r\n"
                         "where (p.Tipo='A')\r\n"
                         "  and (p.loja=:LOJA)\r\n"
                         "group by p.loja\r\n"
                         "order by p.loja",
                         {{"DATA", dia}, {"LOJA", pPedi01Loja}}, true) ||
        q->Eof())
        return false;
    // A side without an order leaves its output untouched while the method still returns true. The
    // caller must set both dates beforehand to tell "none" from a real date.
    if (!q->FieldByName("DataAnterior").IsNull())
        pDataAnterior = q->FieldByName("DataAnterior").AsDateTime();
    if (!q->FieldByName("DataPosterior").IsNull())
        pDataPosterior = q->FieldByName("DataPosterior").AsDateTime();
    return true;
}

bool TDmPedido::Movi01_NroItemUltimo(TForm* pChamadoPeloForm, const std::string& pPedido,
                                     TPedi01TipoOpr pPedi01Tipo, int& pNroItemUltimo,
                                     int& pNroItemUltimoCancelado)
{
    // Only the sale operation is numbered here. Anything else shows the message on the calling
    // form and leaves both outputs as they were.
    if (pPedi01Tipo != TTipo1) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Operação não foi informada!", core::cCaixaPadrao);
        return false;
    }
    if (!DmMasterFireDAC)
        return false;
    // Reads through the FireDAC connection, not the one behind DMMaster, so items that another
    // connection has written but not yet committed are not counted.
    core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
    if (!core::SqlFD_Abrir(*q,
                           "select max(case when m.Tipo in ('1','7','B','J') then m.NroItem end) as NroItemUltimo,\r\n"
                           "       min(case when m.Tipo not in ('1','7','B','J') then m.NroItem end) as NroItemUltimoCancelado\r\n"
                           "from movi01 m\r\n"
                           "where (m.Pedido=:PEDIDO)",
                           {{"PEDIDO", pPedido}}, true))
        return false;
    // Cancelled items carry negative numbers: a sale item below zero or a cancelled one above it counts as none.
    pNroItemUltimo = std::max(0, q->FieldByName("NroItemUltimo").AsInteger());
    // The lowest cancelled number is the latest one: an order with items 1, 2, 3 and cancelled -1,
    // -2 answers 3 and -2. An order without items answers 0 and 0.
    pNroItemUltimoCancelado = std::min(0, q->FieldByName("NroItemUltimoCancelado").AsInteger());
    return true;
}

namespace {

// Locks the order row in the query's transaction; false when a transaction still open has changed it (no
// wait: the holder may be this very thread). That refusal is an answer, not a failure: nothing is shown or
// logged. Any other failure answers true and is left to the write, which reports it.
bool PedidoLivre(TIBCQuery& pQuery, const std::string& pPedido)
{
    try {
        pQuery.SQL(" select p.pedido from pedi01 p where p.pedido=:PEDIDO with lock");
        pQuery.ParamByName("PEDIDO").AsString(pPedido);
        pQuery.Open();
    } catch (const EDatabaseError& e) {
        return !core::Sql_ErroRegistroEmUso(e);
    }
    // Closing the cursor does not give up the lock, which lasts until the transaction ends. The
    // update that follows in the same transaction therefore finds the row still held. An order
    // that does not exist also answers true, and the update then touches no row.
    pQuery.Close();
    return true;
}

} // namespace

bool TDmPedido::Pedi01VendaAbrir(TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido,
                                 bool pAbrir, bool pFecharNoErro)
{
    // The transaction's own connection is preferred, so the mark lands in the database the caller
    // is working on; the query's is the fallback. With neither, the method returns false before
    // touching anything.
    TIBCConnection* conexao = pTransaction.DefaultConnection() ? pTransaction.DefaultConnection() : pQuery.Connection();
    if (!conexao)
        return false;
    // The mark must show on the other terminals at once, yet committing the caller's transaction would save
    // its half-done work with it: the mark goes in a transaction of its own.
    core::TTransacaoEscopo marca(*conexao);
    if (!marca.Iniciada())
        return false;
    const core::TSqlParametros parametros{{"PEDIDO", pPedido}};
    // Open is any non-null desc2, closed is Null, which is exactly what VerificaPedi01VendaAberta
    // tests. Writing 0 for closed would read as still open.
    const std::string sql =
        std::string(" update pedi01 set desc2=") + (pAbrir ? "1" : "Null") + " where pedido=:PEDIDO";
    if (!PedidoLivre(marca.Query(), pPedido)) {
        // The caller's own transaction holds the row (or another terminal does): the mark goes with the
        // caller's work, as it always went, and its commit decides.
        marca.Desfazer();
        // Nothing is committed on this path. True means only that the statement ran; other
        // terminals see the mark after the caller commits, and a rollback removes it.
        return core::Sql_Executar(pQuery, sql, parametros, false, pFecharNoErro);
    }
    // Confirmar is reached only if the update succeeded, so true here means the mark is already
    // committed and survives a later rollback by the caller.
    return core::Sql_Executar(marca.Query(), sql, parametros, false, pFecharNoErro) && marca.Confirmar();
}

bool TDmPedido::VerificaPedi01VendaAberta(TIBCQuery& pIBCQuery, const std::string& pPedido)
{
    // An order that is missing and a query that fails both answer false, the same as an order that
    // is not open.
    return core::Sql_Abrir(pIBCQuery, " select desc2 from pedi01 where pedido=:PEDIDO", {{"PEDIDO", pPedido}}, true) &&
           !pIBCQuery.Eof() && !pIBCQuery.FieldByName("desc2").IsNull();
}

bool TDmPedido::Pedi01ConfEncomenda(TIBCQuery& pIBCQuery, const std::string& pPedido,
                                    const std::string& pPedidoOrigem, const std::string& pNF,
                                    const std::string& pCodClieNew)
{
    // The item statements get only the parameters they name. The header's list starts as a copy of
    // this one, so PEDIDOORIGEM has to be added before that copy, while NF, CODFORN and OBSP2 go
    // to the copy alone.
    core::TSqlParametros itens{{"PEDIDO", pPedido}};
    std::string origem;
    if (!Trim(pPedidoOrigem).empty()) {
        origem = ", pedidoorigem=:PEDIDOORIGEM";
        itens.push_back({"PEDIDOORIGEM", pPedidoOrigem});
    }
    core::TSqlParametros cabecalho = itens;
    std::string sqlCabecalho = " update pedi01 set tipo = '1'" + origem;
    if (!Trim(pNF).empty()) {
        sqlCabecalho += ", NF=:NF";
        cabecalho.push_back({"NF", pNF});
    }
    if (!Trim(pCodClieNew).empty()) {
        sqlCabecalho += ", CodForn=:CODFORN";
        cabecalho.push_back({"CODFORN", pCodClieNew});
    }
    sqlCabecalho += " , OBSP2 = :OBSP2 where pedido = :PEDIDO";
    cabecalho.push_back({"OBSP2", "Venda=Versão " + vModoPrograma + ".Cfm" + vVersao});

    // The two item updates never take the same row. Items with no origin or one other than 'T5'
    // become '1', the 'T5' ones become '5'. The first also takes its rows out of type 'B', so a
    // new origin written there cannot make the second pick them up.
    const std::string vendidos = " update movi01 set tipo = '1' " + origem +
                                 " where pedido = :PEDIDO   and tipo = 'B'"
                                 " and (pedidoorigem is null or pedidoorigem <> 'T5')";
    // Items that came back keep the returned kind.
    const std::string devolvidos = " update movi01 set tipo = '5' " + origem +
                                   " where pedido = :PEDIDO   and tipo = 'B'"
                                   " and (pedidoorigem is not null and pedidoorigem = 'T5') ";
    // A statement that failed leaves the order half confirmed in the caller's transaction: stop there, the
    // caller rolls back.
    return core::Sql_Executar(pIBCQuery, vendidos, itens, false, true) &&
           core::Sql_Executar(pIBCQuery, devolvidos, itens, false, true) &&
           core::Sql_Executar(pIBCQuery, sqlCabecalho, cabecalho, false, true);
}

// ---------------------------------------------------------------- payment conditions

namespace {

std::string Cond01_Sql(const std::string& pCodArea, const std::string& pCondicao, const std::string& pPedi01Tipo,
                       bool pMostrarNaFrenteDeCaixa, core::TSqlParametros& parametros)
{
    // The always-true condition lets each optional filter start with "and", whichever of them is
    // present. Values travel as parameters and never enter the text. The parameter list is only
    // appended to, so callers pass an empty one.
    std::string sql = "select c.*\r\nfrom COND01 c\r\nwhere (1=1)\r\n";
    if (!Trim(pCodArea).empty()) {
        sql += "  and (c.CodArea=:CODAREA)\r\n";
        parametros.push_back({"CODAREA", pCodArea});
    }
    if (!Trim(pCondicao).empty()) {
        sql += "  and (c.Condicao=:CONDICAO)\r\n";
        parametros.push_back({"CONDICAO", pCondicao});
    }
    // A condition whose Marcao is null counts as 'S' and is shown; only one explicitly marked
    // otherwise is hidden.
    if (pMostrarNaFrenteDeCaixa)
        sql += "  and (coalesce(c.Marcao, 'S') ='S')\r\n";
    // For types 1 and 2 the store setting selects either the promotional conditions or the
    // ordinary ones, never both; a null Promocao counts as 'N'. Other types see both kinds.
    if (pPedi01Tipo == "1" || pPedi01Tipo == "2") {
        sql += "  and (coalesce(c.Promocao, 'N')=:PROMOCAO)\r\n";
        parametros.push_back({"PROMOCAO", vLojaPar_VendaCond01Promocao ? "S" : "N"});
    }
    return sql + "order by Descr, CodArea, Condicao";
}

} // namespace

bool Cond01_Consultar(TIBCQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                      const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa)
{
    core::TSqlParametros parametros;
    const std::string sql = Cond01_Sql(pCodArea, pCondicao, pPedi01Tipo, pMostrarNaFrenteDeCaixa, parametros);
    // True needs at least one condition found. The FireDAC variant below differs on this point.
    return core::Sql_Abrir(pQuery, sql, parametros, true) && !pQuery.IsEmpty();
}

bool Cond01_ConsultarFD(TFDQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                        const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa)
{
    core::TSqlParametros parametros;
    const std::string sql = Cond01_Sql(pCodArea, pCondicao, pPedi01Tipo, pMostrarNaFrenteDeCaixa, parametros);
    // True means only that the query opened, even with no rows, so the caller has to test for an
    // empty result itself.
    return core::SqlFD_Abrir(pQuery, sql, parametros, true);
}

bool FrenteDeCaixa_NaoPerfilWQY()
{
    // The one negated test of this group: true for every company without profile WQY.
    return !Empresa_Perfil("WQY");
}

bool FecharVenda_PerfilWQY()
{
    return Empresa_Perfil("WQY");
}

bool EncomendasDescItem_PerfilWQY()
{
    return Empresa_Perfil("WQY");
}

bool Movi01_PerfilWQY()
{
    // Decides whether ProdutoPaiGravar writes the parent-product transfers, so it affects stock
    // movements and not just the screen.
    return Empresa_Perfil("WQY");
}

// ---------------------------------------------------------------- item writers

namespace {

// The component's class decides the runner; anything else is refused with the system's message.
bool ComponenteAceito(TDataSet& pSql, bool pAceitaFD)
{
    // Casting pointers gives null on a mismatch instead of throwing, so an unsuitable component
    // ends in the message below. Movi01_InserirBasico passes false and so refuses a FireDAC query,
    // while Movi01_Gravar accepts all three.
    if (dynamic_cast<TIBCQuery*>(&pSql) || dynamic_cast<TIBCSQL*>(&pSql) ||
        (pAceitaFD && dynamic_cast<TFDQuery*>(&pSql)))
        return true;
    core::Msg_Informacao("Não foi possível executar o SQL no componente '" + pSql.Name() + "'!", core::cCaixaPadrao);
    return false;
}

// A text date field left blank by the screen ("  /  /    ") or nothing at all.
bool DataEmBranco(const std::string& pTexto)
{
    return pTexto.find_first_not_of(" /") == std::string::npos;
}

// dd/mm/yyyy of a real day.
bool DataDoTexto(const std::string& pTexto, TDateTime& pData)
{
    const std::string t = Trim(pTexto);
    // The shape is checked first, so "5/3/2024" is refused for its length. "31/02/2024" has the
    // right shape and is left to the conversion, whose EConvertError becomes false. Use pData only
    // after a true result.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < '0' || t[i] > '9')
            return false;
    try {
        pData = core::Data_DeTextoDMA(t);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

// What the item writers refuse before writing anything.
bool ItemValido(TDataSetState pState, const TMovi01Item& pItem)
{
    // Without its number the update would reach every row of the order with that product.
    if (pState == dsEdit && pItem.NroItem == 0) {
        core::Msg_Erro("O \"NroItem\" do item não foi informado: o item não foi alterado!", core::cCaixaPadrao);
        return false;
    }
    // Without a lot no Rem_SngpcItem row is written, so the prescription date is not checked
    // either.
    if (Trim(pItem.IdLote).empty())
        return true;
    int lote = 0;
    // Checked here because Movi01_Gravar and SngpcItemGravar later convert the same text with
    // StrToInt, which raises an exception on bad input, the second of them after the item is
    // already written.
    if (!TryStrToInt(Trim(pItem.IdLote), lote)) {
        core::Msg_Erro("O \"IdLote\" informado (" + pItem.IdLote + ") não é válido: o item não foi gravado!",
                       core::cCaixaPadrao);
        return false;
    }
    TDateTime receita = 0;
    if (!DataEmBranco(pItem.DPrescrMed) && !DataDoTexto(pItem.DPrescrMed, receita)) {
        core::Msg_Erro("A data da prescrição informada (" + pItem.DPrescrMed +
                           ") não é válida: o item não foi gravado!",
                       core::cCaixaPadrao);
        return false;
    }
    return true;
}

TValor TextoOuNull(const std::string& pTexto)
{
    // An update with empty text clears the column, whereas CampoTextoSePreenchido leaves the
    // column out and so keeps the stored value. Choose between them by what an empty field should
    // mean. Spaces count as text in both.
    return pTexto.empty() ? TValor::Null() : TValor(pTexto);
}

// The day alone, as the date columns keep it.
TValor Dia(TDateTime pData)
{
    // The whole part of a TDateTime is the day and the fraction is the time: 45000.75 becomes
    // 45000.
    return TValor::Data(std::floor(pData));
}

void CampoTextoSePreenchido(core::TSqlComando& pCmd, const std::string& pColuna, const std::string& pTexto)
{
    if (!pTexto.empty())
        pCmd.Campo(pColuna, pTexto);
}

// Key columns: values of an insert, conditions of an update.
void ChaveAdd(core::TSqlComando& pCmd, TDataSetState pState, const std::string& pColuna, const TValor& pValor)
{
    // On an update these columns only locate the row, so an item's product, number, type or store
    // cannot be changed through an edit: the new value would just fail to match the stored row.
    if (pState == dsInsert)
        pCmd.Campo(pColuna, pValor);
    else
        pCmd.Condicao(pColuna, pValor);
}

bool SngpcItemGravar(TDataSet& pSql, const TMovi01Item& pItem, bool pFecharNoErro)
{
    core::TSqlComando cmd;
    cmd.Campo("Pedido", pItem.Pedido).Campo("CodProd", pItem.CodProd).Campo("Numero", pItem.Numero);
    cmd.Campo("IdLote", StrToInt(Trim(pItem.IdLote)));
    // Blank prescription details are left out of the command, so saving the item again without
    // them does not wipe what an earlier save stored.
    for (const auto& [coluna, valor] : {std::pair{"IdPrescritor", &pItem.IdPrescritor}, {"Cid", &pItem.Cid},
                                        {"NNotifMed", &pItem.NNotifMed}, {"UsoProlongado", &pItem.UsoProlongado}})
        if (!Trim(*valor).empty())
            cmd.Campo(coluna, *valor);
    TDateTime receita = 0;
    if (!DataEmBranco(pItem.DPrescrMed) && DataDoTexto(pItem.DPrescrMed, receita))
        cmd.Campo("DPrescrMed", Dia(receita));
    cmd.Campo("Data", Dia(pItem.Dta_Ped));
    cmd.Campo("Cod_Usr", vCodUsr);
    // The four listed columns decide between update and insert, so saving the same item and lot
    // twice rewrites one row instead of adding a second.
    return cmd.Executar(pSql, core::TSqlOperacao::UpdateOrInsert, "Rem_SngpcItem", "Pedido,CodProd,Numero,IdLote",
                        pFecharNoErro);
}

// Profile WQY: an item sold from a parent product first moves out of it and into the item's product.
template <class Gravar>
bool ProdutoPaiGravar(const TMovi01Item& pItem, Gravar gravar)
{
    // True without writing anything means "nothing to move", so callers simply go on. Only a sale
    // whose parent code has exactly five characters triggers the transfers.
    if (!(Movi01_PerfilWQY() && pItem.Tipo == "1" && pItem.ProdPai.size() == 5))
        return true;
    // A sale of 00020/003 with parent 00010 writes type 3 for 00010/001, then type 4 for
    // 00020/003, and the caller then writes the sale itself. Both copies keep the sale's quantity,
    // values and item number.
    TMovi01Item saida = pItem;
    // With no parent and a type other than "1", the copy does not meet the condition above when
    // the writer calls back in here, which ends the recursion after one level.
    saida.ProdPai.clear();
    saida.Tipo = "3";
    saida.CodProd = pItem.ProdPai;
    saida.Numero = "001";
    TMovi01Item entrada = pItem;
    entrada.ProdPai.clear();
    entrada.Tipo = "4";
    return gravar(saida) && gravar(entrada);
}

} // namespace

bool Movi01_Gravar(TDataSet& pSql, TDataSetState pState, const TMovi01Item& pItem, bool pFecharNoErro)
{
    using namespace core;
    // Refused before anything else because ChaveAdd treats every state other than insert as an
    // update.
    if (pState != dsInsert && pState != dsEdit) {
        Msg_Erro("O \"State\" informado não é válido!", core::cCaixaPadrao);
        return false;
    }
    if (!ComponenteAceito(pSql, true) || !ItemValido(pState, pItem))
        return false;
    // The checks come first so that a rejected item leaves no transfers behind. In edit state the
    // transfers are updated too, found by their own types 3 and 4. If a later statement fails, the
    // earlier ones remain in the transaction for the caller to roll back.
    if (!ProdutoPaiGravar(pItem, [&](const TMovi01Item& i) { return Movi01_Gravar(pSql, pState, i, pFecharNoErro); }))
        return false;

    TSqlComando cmd;
    ChaveAdd(cmd, pState, "Pedido", pItem.Pedido);
    ChaveAdd(cmd, pState, "Loja", pItem.Loja);
    ChaveAdd(cmd, pState, "Tipo", pItem.Tipo);
    // Zero can only reach this point on an insert, as ItemValido refuses it on an edit; the column
    // is then left out.
    if (pItem.NroItem != 0)
        ChaveAdd(cmd, pState, "NroItem", pItem.NroItem);
    ChaveAdd(cmd, pState, "CodProd", pItem.CodProd);
    ChaveAdd(cmd, pState, "Numero", pItem.Numero);

    cmd.Campo("PedidoOrigem", TextoOuNull(pItem.PedidoOrigem));
    cmd.Campo("CodUsr_EstAut", TextoOuNull(pItem.CodUsr_EstAut));
    if (!Trim(pItem.IdLote).empty())
        cmd.Campo("IdLote", StrToInt(Trim(pItem.IdLote)));
    CampoTextoSePreenchido(cmd, "Produzido", pItem.Produzido);
    CampoTextoSePreenchido(cmd, "Ambiente", pItem.Ambiente);
    CampoTextoSePreenchido(cmd, "CST", pItem.CST);
    CampoTextoSePreenchido(cmd, "Cfop", pItem.Cfop);

    cmd.Campo("Dta_Ped", Dia(pItem.Dta_Ped));
    // Amounts are written even when zero, so an edit must receive the complete item: a value left
    // at its default overwrites the stored one.
    for (const auto& [coluna, valor] :
         {std::pair{"Qtdade", pItem.Qtdade}, {"QtdadeSol", pItem.QtdadeSol}, {"Preco", pItem.Preco},
          {"PCusto", pItem.PCusto}, {"Preco_Bruto", pItem.Preco_Bruto}, {"Desconto", pItem.Desconto},
          {"Custo", pItem.Custo}, {"VL_BC", pItem.VL_BC}, {"VL_BC_ICMS_ST", pItem.VL_BC_ICMS_ST},
          {"VL_BC_PIS_COFINS", pItem.VL_BC_PIS_COFINS}, {"Aliq_Icms", pItem.Aliq_Icms}, {"Aliq_St", pItem.Aliq_St},
          {"Aliq_Ipi", pItem.Aliq_Ipi}, {"ALIQ_PIS", pItem.ALIQ_PIS}, {"ALIQ_COFINS", pItem.ALIQ_COFINS}})
        cmd.Campo(coluna, valor);

    // The IPI column depends on the type: 6 takes the rate from Aliq_Ipi, while 1, B and 7 take
    // the item's IPI. Other types, the transfers 3 and 4 among them, do not touch the column.
    if (pItem.Tipo == "6")
        cmd.Campo("IPI", pItem.Aliq_Ipi);
    else if (pItem.Tipo == "1" || pItem.Tipo == "B" || pItem.Tipo == "7")
        cmd.Campo("IPI", pItem.IPI);

    for (const auto& [coluna, valor] :
         {std::pair{"VL_ICMS", pItem.VL_ICMS}, {"VL_ICMS_ST", pItem.VL_ICMS_ST}, {"VL_IPI", pItem.VL_IPI},
          {"VL_PIS", pItem.VL_PIS}, {"VL_COFINS", pItem.VL_COFINS}, {"Aliq_Outros", pItem.Aliq_Outros}})
        cmd.Campo(coluna, valor);
    CampoTextoSePreenchido(cmd, "PedidoTroca", pItem.PedidoTroca);
    // -1 stands for no table and a zero date for no promotion. In both cases the column is left
    // out, so an edit cannot clear a value stored before.
    if (pItem.IdTab != -1)
        cmd.Campo("IdTab", pItem.IdTab);
    CampoTextoSePreenchido(cmd, "DescontoTipo", pItem.DescontoTipo);
    if (pItem.PromoIni != 0)
        cmd.Campo("PromoIni", Dia(pItem.PromoIni));
    if (pItem.PromoFim != 0)
        cmd.Campo("PromoFim", Dia(pItem.PromoFim));

    if (!cmd.Executar(pSql, pState == dsInsert ? TSqlOperacao::Insert : TSqlOperacao::Update, "Movi01", "",
                      pFecharNoErro))
        return false;
    // The lot record follows only after the item was written. As the transfers pass through this
    // method with the same lot, the parent product gets a lot record of its own.
    return Trim(pItem.IdLote).empty() || SngpcItemGravar(pSql, pItem, pFecharNoErro);
}

bool Movi01_Incluir(TDataSet& pSql, const TMovi01Item& pItem, bool pFecharNoErro)
{
    // Works on a copy so the caller's item stays as it was. The zeros are written to Aliq_Outros
    // and, for types 1, B and 7, to IPI; type 6 still takes its IPI from Aliq_Ipi. The -1 keeps
    // IdTab out of the insert.
    TMovi01Item item = pItem;
    item.Aliq_Outros = Currency();
    item.IPI = Currency();
    item.IdTab = -1;
    return Movi01_Gravar(pSql, dsInsert, item, pFecharNoErro);
}

bool Movi01_InserirBasico(TDataSet& pSql, const std::string& Pedido, const std::string& PedidoOrigem,
                          const std::string& Ambiente, const std::string& CodProd, const std::string& Numero,
                          const std::string& Loja, const std::string& Tipo, TDateTime Dta_Ped, Currency Qtdade,
                          Currency QtdadeSol, Currency Preco, Currency PCusto, Currency Preco_Bruto,
                          Currency Desconto, Currency Custo, const std::string& ProdPai, bool pFecharNoErro)
{
    using namespace core;
    if (!ComponenteAceito(pSql, false))
        return false;
    // Carries only the four fields ProdutoPaiGravar reads or changes. The lambda takes product,
    // number and type from the copies and everything else from this call's arguments, and its
    // empty parent code stops the recursion.
    TMovi01Item item;
    item.Tipo = Tipo;
    item.CodProd = CodProd;
    item.Numero = Numero;
    item.ProdPai = ProdPai;
    const bool pai = ProdutoPaiGravar(item, [&](const TMovi01Item& i) {
        return Movi01_InserirBasico(pSql, Pedido, PedidoOrigem, Ambiente, i.CodProd, i.Numero, Loja, i.Tipo, Dta_Ped,
                                    Qtdade, QtdadeSol, Preco, PCusto, Preco_Bruto, Desconto, Custo, "",
                                    pFecharNoErro);
    });
    if (!pai)
        return false;

    TSqlComando cmd;
    // PedidoOrigem goes in as received, not turned into null when empty as Movi01_Gravar does. No
    // item number, lot or tax column is set on this path.
    cmd.Campo("Pedido", Pedido).Campo("PedidoOrigem", PedidoOrigem);
    CampoTextoSePreenchido(cmd, "Ambiente", Ambiente);
    cmd.Campo("CodProd", CodProd).Campo("Numero", Numero).Campo("Loja", Loja).Campo("Tipo", Tipo);
    cmd.Campo("Dta_Ped", Dia(Dta_Ped));
    for (const auto& [coluna, valor] : {std::pair{"Qtdade", Qtdade}, {"QtdadeSol", QtdadeSol}, {"Preco", Preco},
                                        {"PCusto", PCusto}, {"Preco_Bruto", Preco_Bruto}, {"Desconto", Desconto},
                                        {"Custo", Custo}})
        cmd.Campo(coluna, valor);
    return cmd.Executar(pSql, TSqlOperacao::Insert, "Movi01", "", pFecharNoErro);
}

} // namespace shell
