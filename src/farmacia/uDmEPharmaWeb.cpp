// uDmEPharmaWeb.cpp
#include "farmacia/uDmEPharmaWeb.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBFireDACArrayDML.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "farmacia/uEPharmaTabelaDePrecos.h"
#include "farmacia/uFrmVenda_EPharmaWeb.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <memory>

namespace farmacia {

// Runs the ePharma program's sale steps over the file exchange: the pre-authorisation query, the
// sale confirmation, the day's closing and the price list the plug-in folder receives. The first
// three take a new sequence number and go through Trocar, which writes the request, waits and
// hands the answer to RespostaLe. The query's reading leaves a row in CdsConsulta and the items in
// vItens; Venda and VendaPrintCupom do nothing without that row. The public operations wrap their
// steps in Convenio_Protegido, and the module's members carry the authorisation, items and
// identifiers from the query to the sale.
TDmEPharmaWeb* DmEPharmaWeb = nullptr;

namespace {

// Indexed by TePharma_Transasao, so the order here must follow the enum's values: ePhVenda03 has
// to find "ePhVenda03".
const char* const cEPhArquivo[] = {"ePhConsulta04", "ePhVenda03", "ePhFechamento10_20"};
const char* const cEPhCliente = "ePharma";
const char* const cEPhSemRetorno = "Não foi possível recuperar o retorno do ePharma,\r\ntente mais tarde!";

// The complement rows of a sale: one array statement of the five columns, the values bound row by row (the SQL
// error log shows no row's value, so the authorisation stays out of it).
const char* const cComplementoSql =
    "insert into Pedi01_Cpl (Pedido, Modulo, Campo, Valor, Cod_Usr)\r\n"
    "values (:Pedido, :Modulo, :Campo, :Valor, :Cod_Usr)";

} // namespace

TDmEPharmaWeb::TDmEPharmaWeb(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmEPharmaWeb", cEPhCliente, false)
{
    // With 0 here the first call of TabelaDePrecos_Gerar counts down to -1, below the limit of 1,
    // and so builds the list.
    vTabelaDePrecos_Gerar_Count = 0;
}

// The global is cleared only when it points to this instance, so destroying another one leaves it
// usable.
TDmEPharmaWeb::~TDmEPharmaWeb()
{
    if (DmEPharmaWeb == this)
        DmEPharmaWeb = nullptr;
}

std::string TDmEPharmaWeb::Pasta()
{
    return Convenio_Pasta("EPharma_Pasta", "C:\\e-PharmaPlugin");
}

std::string TDmEPharmaWeb::Arquivo(TePharma_Transasao pOperacao)
{
    return std::string(cEPhArquivo[pOperacao]) + ".Txt";
}

// Built afresh at each step, so the folder setting is read again and the kept copies carry the
// time of their own step: the request's copy and its answer's copy normally differ by the wait.
// The paths the plug-in uses hold no time, which is why a later call still finds the answer to an
// earlier request.
TConvenioTroca TDmEPharmaWeb::Troca(TePharma_Transasao pOperacao)
{
    const std::string nome = Arquivo(pOperacao), pasta = Pasta();
    const TDateTime agora = Now();
    const TDataPartes d = DecodeDate(agora);
    const THoraPartes h = DecodeTime(agora);
    // Two digits each, zero-filled so that names sort by time within a century: at 14:07:09 the
    // second half is "140709_".
    const std::string momento = core::IntParaStrZeros(d.ano % 100, 2) + core::IntParaStrZeros(d.mes, 2) +
                                core::IntParaStrZeros(d.dia, 2) + "_" + core::IntParaStrZeros(h.hora, 2) +
                                core::IntParaStrZeros(h.minuto, 2) + core::IntParaStrZeros(h.segundo, 2) + "_";
    // The plug-in gets its request moved in whole from a name it does not watch.
    return TConvenioTroca({pasta + "\\Env\\~" + nome, pasta + "\\Env\\" + nome, pasta + "\\Rec\\" + nome,
                           "C:\\Mervan\\ePharma\\Rec\\" + momento + nome, "C:\\Mervan\\ePharma\\Env\\" + momento + nome});
}

// The folder alone stands for an installed plug-in; with the station setting blank, the default
// folder is the one tested.
bool TDmEPharmaWeb::ePharmaExiste() const
{
    const std::string pasta = Pasta();
    return !pasta.empty() && DirectoryExists(pasta);
}

bool TDmEPharmaWeb::IniciarPrograma()
{
    // Pointers to the members, so that clear empties the fields themselves and not copies. The
    // items in vItens are not touched here; AbrirPreAutoPassos clears them itself when a query
    // fails.
    for (std::string* v : {&vNumPdv, &vConv_Seq, &vConv_Funcao, &vConv_Func_Det, &vConv_Tipo, &vAutorizacao,
                           &vConv_Pedido, &vConv_NumDocFiscal, &vConv_NFCe_Chav})
        v->clear();
    return RespostaApagaPendente();
}

bool TDmEPharmaWeb::RespostaApaga(TePharma_Transasao pOperacao)
{
    return Troca(pOperacao).RespostaApaga();
}

bool TDmEPharmaWeb::RespostaApagaPendente()
{
    bool apagadas = true;
    // RespostaApaga stands on the left of the && so that each operation's answer is tried even
    // after an earlier one stayed. If the first stays and the others go, the result is still
    // false; with all three held, the tries take about 31.5 s.
    for (TePharma_Transasao op : {ePhConsulta04, ePhVenda03, ePhFechamento10_20})
        apagadas = RespostaApaga(op) && apagadas;
    return apagadas;
}

bool TDmEPharmaWeb::RespostaAguarda(TePharma_Transasao pOperacao)
{
    Limpar(Now());
    return Troca(pOperacao).RespostaAguarda("Aguardando resposta");
}

bool TDmEPharmaWeb::SequenciaNova(TForm* pChamadoPeloForm)
{
    if (!fiscal::DmEcf || !fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdEPharmaWeb, 1)) {
        // Only the missing module is announced here; when the generator itself fails, this method
        // just answers false.
        if (!fiscal::DmEcf)
            core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi possível gerar o número da requisição do ePharma!",
                                     core::cCaixaPadrao);
        return false;
    }
    vConv_Seq = EPharma_Seq(fiscal::DmEcf->vGera_Seq_IncId);
    return true;
}

// The steps are run one by one, not through TConvenioTroca::Trocar, so that each failure gets its
// own message and the reading goes through the module's RespostaLe. vConv_Seq must already hold
// this request's number, since the answer is read against it.
bool TDmEPharmaWeb::Trocar(TForm* pChamadoPeloForm, TePharma_Transasao pOperacao,
                           const std::vector<std::string>& pLinhas)
{
    const TConvenioTroca troca = Troca(pOperacao);
    if (!troca.RespostaApaga() || !troca.RequisicaoGrava(pLinhas)) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Não foi possível gravar a requisição na pasta do ePharma,\r\n\"" + Pasta() +
                                     "\", verifique!",
                                 core::cCaixaPadrao);
        return false;
    }
    if (!RespostaAguarda(pOperacao)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, cEPhSemRetorno, core::cCaixaEstreita);
        return false;
    }
    return RespostaLe(pChamadoPeloForm, pOperacao);
}

bool TDmEPharmaWeb::RespostaLe(TForm* pChamadoPeloForm, TePharma_Transasao pOperacao)
{
    std::vector<std::string> linhas;
    core::Aguarde_Exibir(true, "Lendo a resposta");
    const bool lida = Troca(pOperacao).RespostaLe(linhas);
    core::Aguarde_Exibir(false);
    if (!lida) {
        Limpar(Now());
        vRespErro = true;
        core::Msg_InformacaoForm(pChamadoPeloForm, cEPhSemRetorno, core::cCaixaEstreita);
        return false;
    }
    TEPharmaFalha falha;
    // The reader receives the module itself to fill, together with the number of the request sent;
    // on failure it supplies both the text and the box for the message.
    if (!EPharma_RespostaLer(pOperacao, linhas, vConv_Seq, Now(), *this, falha)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, falha.Mensagem, falha.Caixa);
        return false;
    }
    switch (pOperacao) {
    case ePhConsulta04:
        return CdsConsulta_Add() && CdsProdutos_Add(pChamadoPeloForm);
    case ePhVenda03:
        // The program has already confirmed the sale at this point, so a complement that cannot be
        // saved is told to the user but does not turn the answer into a failure.
        ComplementoGravar(pChamadoPeloForm);
        return true;
    case ePhFechamento10_20:
        return true;
    }
    return false;
}

// This row is what makes the later steps treat the sale as running under the program. It is added
// before the products are looked up, so a product failure must be followed by the emptying done in
// AbrirPreAutoPassos.
bool TDmEPharmaWeb::CdsConsulta_Add()
{
    Convenio_LinhaAcrescentar(CdsConsulta, {{"Seguencia", 1},
                                            {"IdFuncao", 1},
                                            {"Resposta", true},
                                            {"NsuEstabelecimento", 0},
                                            {"Cartao", TValor(vAutorizacao)}});
    return true;
}

bool TDmEPharmaWeb::CdsProdutos_Add(TForm* pChamadoPeloForm)
{
    if (!shell::DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    // By reference: the product code and grade found are written back into vItens, which
    // VendaPassos later copies into the confirmation request. The first refused item ends the
    // loop, with the rows before it already appended.
    for (TEPharmaItem& i : vItens) {
        if (!Convenio_ProdutoItemAcrescentar(pChamadoPeloForm, *q, CdsConsultaItem,
                                             {i.Ean, "", "", i.Qtdade, i.PrecoBruto, i.PrecoLiquido,
                                              i.VlRecolherAVista, i.Desconto},
                                             i.CodProd, i.Numero))
            return false;
        // Read now, because the next item reuses the same query and replaces its current row.
        i.Descricao = q->FieldByName("TblProd01_Descr").AsString();
    }
    return true;
}

bool TDmEPharmaWeb::AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet&)
{
    return Convenio_Protegido(pChamadoPeloForm, cEPhCliente, [&] { return AbrirPreAutoPassos(pChamadoPeloForm); });
}

// The screen only collects the authorisation; the exchange happens after it closes. Any result
// other than mrOk leaves before IniciarConsulta, so a cancelled screen keeps an earlier query as
// it was.
bool TDmEPharmaWeb::AbrirPreAutoPassos(TForm* pChamadoPeloForm)
{
    std::string autorizacao;
    const int r = core::Form_MostrarModalELiberar<TFrmVenda_EPharmaWeb>(
        FrmVenda_EPharmaWeb, pChamadoPeloForm, core::TModalComo::SobreChamador,
        [this](TFrmVenda_EPharmaWeb& f) {
            f.Modulo = this;
            f.setTela(teConsulta04);
            return true;
        },
        [&](TFrmVenda_EPharmaWeb& f) { autorizacao = f.Autorizacao(); });
    // The authorisation was copied out by the closing callback, as the screen is released by now.
    if (r != mrOk)
        return false;
    bool ok = false;
    {
        TConvenioEmTrabalho trabalho(pChamadoPeloForm);
        IniciarConsulta();
        if (SequenciaNova(pChamadoPeloForm)) {
            // Set before the exchange, because CdsConsulta_Add writes it into the query row while
            // the answer is being read.
            vAutorizacao = autorizacao;
            vConv_Tipo = "1";
            vConv_Funcao = EPharma_Funcao(ePhConsulta04);
            vConv_Func_Det.clear();
            ok = Trocar(pChamadoPeloForm, ePhConsulta04, {EPharma_Consulta04(vConv_Seq, vAutorizacao)});
        }
    }
    RespostaApagaPendente();
    if (!ok) {
        // A failed query may leave a header row and some items behind; both are emptied so that
        // the sale goes on without the program instead of with part of an authorisation.
        vItens.clear();
        Iniciar(pChamadoPeloForm);
    }
    return ok;
}

// The document identifiers are stored even when no query was made, in which case true lets the
// sale go on. With an NFC-e key the till and coupon numbers stay empty; with a blank key, till 3
// and coupon 120 give "3" and "120".
bool TDmEPharmaWeb::Venda(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pNumCupom,
                          const std::string& pNFCe_Chave)
{
    vConv_Pedido = pPedido;
    vConv_NFCe_Chav = pNFCe_Chave;
    if (!Trim(pNFCe_Chave).empty()) {
        vNumPdv.clear();
        vConv_NumDocFiscal.clear();
    } else {
        vNumPdv = std::to_string(shell::vCfg_Caixa_Num);
        vConv_NumDocFiscal = pNumCupom;
    }
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    return Convenio_Protegido(pChamadoPeloForm, cEPhCliente, [&] { return VendaPassos(pChamadoPeloForm); });
}

bool TDmEPharmaWeb::VendaPassos(TForm* pChamadoPeloForm)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    // The answer to the query is read again by nothing: its items stay for the sale until the next reading.
    const std::vector<TEPharmaItem> itens = vItens;
    // An old answer that cannot be removed stops the sale before a sequence number is spent.
    if (!RespostaApaga(ePhVenda03) || !SequenciaNova(pChamadoPeloForm))
        return false;
    vConv_Funcao = EPharma_Funcao(ePhVenda03);
    vConv_Func_Det.clear();
    vConv_Tipo = "1";
    TEPharmaVenda v;
    v.Seq = vConv_Seq;
    v.NumPdv = vNumPdv;
    v.NumCupom = vConv_NumDocFiscal;
    v.Autorizacao = vAutorizacao;
    v.TipoEstacao = EPharma_TipoEstacao(shell::vPar_TpNegAutoEscola, shell::vCfg_POSSUI_IF == "S",
                                        shell::vCfg_NFCe, shell::vCfg_SAT);
    v.NFCe_Chave = vConv_NFCe_Chav;
    if (!Trocar(pChamadoPeloForm, ePhVenda03, EPharma_Venda03(v, itens)))
        return false;
    // The result is ignored because the sale is already confirmed; an answer that stays is tried
    // again before the next exchange of its kind.
    RespostaApagaPendente();
    return true;
}

void TDmEPharmaWeb::ComplementoGravar(TForm* pChamadoPeloForm)
{
    const std::string modulo = shell::Pedi01Cpl_ModuloToStr(shell::pcVenda_ePharmaWeb);
    const struct {
        const char* campo;
        std::string valor;
    } linhas[] = {{"AUTORICACAO", vAutorizacao}, {"NSU", vRespNSU}};
    // Both rows present with this sale's values: the insert landed (a commit whose answer was lost too).
    const auto gravado = [&] {
        for (const auto& l : linhas) {
            std::string valor;
            if (!shell::Pedi01Cpl_ValorLer(vConv_Pedido, shell::pcVenda_ePharmaWeb, l.campo, valor) ||
                valor != l.valor)
                return false;
        }
        return true;
    };
    const auto inserir = [&]() -> bool {
        if (!shell::DmMasterFireDAC)
            return false;
        try {
            TFDConnection& conexao = shell::DmMasterFireDAC->ConexaoPrincipal;
            core::TSqlFDTransacaoLocal tr(conexao);
            core::TSqlFDQueryLocal q(conexao, &*tr);
            core::TTransacaoEscopo t(*tr, core::Retendo);
            q->SQL(cComplementoSql);
            for (int i = 0; i < 2; ++i) {
                core::FDArrayDML_ParamAtribuir(*q, "Pedido", i, ftString, TValor(vConv_Pedido));
                core::FDArrayDML_ParamAtribuir(*q, "Modulo", i, ftString, TValor(modulo));
                core::FDArrayDML_ParamAtribuir(*q, "Campo", i, ftString, TValor(linhas[i].campo));
                core::FDArrayDML_ParamAtribuir(*q, "Valor", i, ftString, TValor(linhas[i].valor));
                core::FDArrayDML_ParamAtribuir(*q, "Cod_Usr", i, ftInteger, TValor(shell::vCodUsr));
            }
            // The commit is reached only when the array statement reports success for the two
            // rows.
            return core::SqlFD_ExecutarArray(*q, 2, true, false) && t.Confirmar();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            return gravado();
        }
    };
    // Two attempts at most, and the table is checked after each failed one: without that check, a
    // commit that landed but whose answer was lost would be inserted a second time.
    for (int tentativa = 0; tentativa < 2; ++tentativa)
        if (inserir() || gravado())
            return;
    core::Msg_InformacaoForm(pChamadoPeloForm,
                             "A venda foi confirmada pelo ePharma, mas não foi possível gravar a autorização\r\n"
                             "no pedido " + vConv_Pedido + ".\r\nAnote: autorização " + vAutorizacao + ", NSU " +
                                 vRespNSU + ".",
                             core::cCaixaPadrao);
}

// Answers true whatever the printing gives, so a receipt that fails does not hold back a sale
// already made. The two texts passed in are not used.
bool TDmEPharmaWeb::VendaPrintCupom(TForm* pChamadoPeloForm, const std::string&, const std::string&)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    Convenio_Protegido(pChamadoPeloForm, cEPhCliente, [&] { return VendaPrintCupomPassos(pChamadoPeloForm); });
    return true;
}

bool TDmEPharmaWeb::VendaPrintCupomPassos(TForm* pChamadoPeloForm)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    fiscal::TFBibliotecaEcf* ecf = fiscal::BibliotecaEcf();
    if (!ecf)
        return false;
    // The report is started before the lines of vComprovanteTexto are added, then printed as a
    // whole.
    ecf->Ecf_RG_Ini();
    for (const std::string& l : vComprovanteTexto)
        ecf->Ecf_RG_AddLinha(l);
    return ecf->ECF_RG_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, 2);
}

// Unlike the sale steps it does not ask for a query first, so the closing can be requested when no
// sale is under the program.
bool TDmEPharmaWeb::FechamentoDoDia(TForm* pChamadoPeloForm)
{
    return Convenio_Protegido(pChamadoPeloForm, cEPhCliente, [&] { return FechamentoDoDiaPassos(pChamadoPeloForm); });
}

bool TDmEPharmaWeb::FechamentoDoDiaPassos(TForm* pChamadoPeloForm)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    // As in the sale, the old answer goes first, so a file that stays costs no sequence number.
    if (!RespostaApaga(ePhFechamento10_20) || !SequenciaNova(pChamadoPeloForm))
        return false;
    vConv_Funcao = EPharma_Funcao(ePhFechamento10_20);
    vConv_Func_Det = "20";
    return Trocar(pChamadoPeloForm, ePhFechamento10_20, {EPharma_Fechamento10_20(vConv_Seq)});
}

void TDmEPharmaWeb::Adm_Abrir(TForm* pChamadoPeloForm)
{
    if (!ePharmaExiste()) {
        core::Msg_Informacao("O plug-in do ePharma não está instalado nesta estação.", core::cCaixaPadrao);
        return;
    }
    core::Form_MostrarModalELiberar<TFrmVenda_EPharmaWeb>(FrmVenda_EPharmaWeb, pChamadoPeloForm,
                                                          core::TModalComo::SobreChamador,
                                                          [this](TFrmVenda_EPharmaWeb& f) {
                                                              f.Modulo = this;
                                                              f.setTela(teADM);
                                                              return true;
                                                          });
}

bool TDmEPharmaWeb::TabelaDePrecos_Gerar(TForm* pChamadoPeloForm, bool pGravarTabelaApenasUmaVezPorDia)
{
    // Counted on each call, skipped ones included. After a build sets 10, the next nine flagged
    // calls see 9 down to 1 and leave; the tenth sees 0 and builds again.
    --vTabelaDePrecos_Gerar_Count;
    const std::string lista = Pasta() + "\\" + cEPharmaTabelaArquivo;
    core::Arquivo_Apagar(cEPharmaTabelaTemporario, true);
    // Asked for once a day (the flag): an existing list is rebuilt at the first call and then every tenth.
    if (FileExists(lista) && pGravarTabelaApenasUmaVezPorDia && vTabelaDePrecos_Gerar_Count >= 1)
        return false;
    // Set before the folder and connection are checked, so a build that fails also waits its turn
    // again while an old list exists. A missing list is attempted on every call.
    vTabelaDePrecos_Gerar_Count = 10;
    if (!ePharmaExiste()) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "A pasta do ePharma não foi encontrada,\r\n\"" + Pasta() + "\", verifique!",
                                 core::cCaixaPadrao);
        return false;
    }
    // The second stack's main connection: the sales program's, or the follow-up program's office connection.
    TFDConnection* conexao = core::SqlFD_Principal ? core::SqlFD_Principal() : nullptr;
    if (!conexao)
        return false;
    std::string texto, falha;
    {
        core::TSqlFDQueryLocal q(*conexao);
        TPinturaSuspensa pintura(pChamadoPeloForm);
        if (!core::SqlFD_Abrir(*q, EPharma_TabelaSql(),
                               {{"Dia", TValor::Data(core::Data_SoData(core::Data_DeTrabalho()))}}, true))
            return false;
        EPharma_TabelaMontar(*q, texto);
        q->Close();
    }
    // The text is complete in memory by now, so a failed query never reaches the list already in
    // the folder.
    if (EPharma_TabelaGravar(texto, cEPharmaTabelaTemporario, lista, falha))
        return true;
    core::Msg_InformacaoForm(pChamadoPeloForm, falha, core::cCaixaPadrao);
    return false;
}

} // namespace farmacia
