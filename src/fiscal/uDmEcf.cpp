// uDmEcf.cpp
#include "fiscal/uDmEcf.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uCancelamentoComprovante.h"
#include "fiscal/ufrmMotivoCancelamento.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "plataforma/windows/Pastas.h"
#include <QFile>
#include <memory>
#include <optional>
#include <vector>

namespace fiscal {

// Keeps the fiscal printer and the database in step: it registers the printer and its fiscal days,
// draws numbers that several stations share, and cancels sales on the printer or the SAT unit and
// in the tables. Ecf_Identificar comes first, since it sets vEcf_Codigo, the key of the printer's
// records. A cancellation notes the order in the vCancelarPedi01 globals and their file before a
// device is told to cancel and clears the note after the rows are committed, so
// DbEcfPedi01_CancelarPendencia can take up an interrupted one. New printer records go through
// RegistroGravar, in their own transactions.
TDmEcf* DmEcf = nullptr;
// Decides whether the reason dialog of DbPedi01_CancelarVendaTotal shows its cancel button.
bool vMotivoCancelamento_PermitirCancelar = true;
// The pending cancellation. An empty order means that nothing is pending, an empty coupon that no
// coupon cancellation is under way; without a file name the record lives in memory only.
std::string vCancelarPedi01Coo, vCancelarPedi01Pedido, vCancelarPedi01Arquivo;
int vCancelarPedi01Cod_Usr = 0;
// 0 until the printer's row in AC_ECF is known; AcEcfDia_Abrir refuses to open a day before that.
int vEcf_Codigo = 0;

// The bare select of a table, filled in by the constructor of TDmEcf. RegistroBuscar adds its own
// where clause, so these texts must not carry one.
std::string vSqlAcEcf, vSqlAcEcfDia, vSqlAcEcfDiaDetalhe, vSqlAcEcfPedi01, vSqlAcEcfRece01;

namespace {

// The CNPJ and IE as AC_ECF keeps them: digits and letters only.
std::string SemPontuacao(const std::string& pTexto)
{
    return Trim(core::SubstituiLista(pTexto, {".", "/", "\\", "-", " ", ","}, ""));
}

// A text of cents ("1234") as money (12.34).
Currency DeCentavos(const std::string& pCentavos)
{
    // One cent is Escala / 100 raw units, so the sum stays in whole numbers and nothing is
    // rounded. With a scale of 10000, "1234" becomes 123400 raw, which is 12.34. A text that is no
    // number counts as zero.
    return Currency::DeBruto(StrToInt64Def(Trim(pCentavos), 0) * (Currency::Escala / 100));
}

} // namespace

bool Ecf_Identificar(TForm* pForm, bool pMostrarMsg)
{
    if (shell::vCfg_POSSUI_IF != "S")
        return true;
    // Cleared first, so that after a step that fails the station has no printer code and no day
    // can be opened with an old one.
    vEcf_Codigo = 0;
    // The printer is asked only while a value is still missing, and each question waits for the
    // answer 1 to the one before. The outcome is not tested here; the values themselves are
    // checked below.
    if (vEcf_NumEcf.empty() || vEcf_Cnpj.empty() || vEcf_IE.empty() || vEcf_NumVersao.empty()) {
        if (Ecf_NumEcf() == 1 && Ecf_CnpjIe() == 1)
            Ecf_NumVersao();
    }
    if (Trim(MODELO_ECF).empty() || Trim(NUMSERIE_ECF).empty() || !DmEcf)
        return false;
    std::string marca;
    Ecf_ModeloComponente(marca);
    // A printer without a state registration, unless it is an emulator, gets the word ISENTO for
    // the IE_LOJA of its row.
    if (!core::ContemTexto(vEcf_NumSerie, "EMULADOR") && Trim(vEcf_IE).empty())
        vEcf_IE = "ISENTO";
    if (Trim(vEcf_Modelo).empty() || Trim(vEcf_NumSerie).empty() || Trim(vEcf_Cnpj).empty() ||
        Trim(vEcf_NumEcf).empty() || Trim(vEcf_NumVersao).empty())
        return false;
    if (!DmEcf->AcEcf_Gravar(marca))
        return false;
    if (!Ecf_ConferirData(pForm, true))
        return false;
    Ecf_DataMovimento(pForm, false);
    // The word has served once the row is written. Emptying it again also makes the next call ask
    // the printer for its data once more.
    if (SameText(vEcf_IE, "ISENTO"))
        vEcf_IE.clear();
    return DmEcf->AcEcfDia_Abrir(pMostrarMsg, vEcf_DataMovimento);
}

// Copies the printer's last Z reduction into its day. The Ecf_ calls answer 1 for success and
// leave what they read in globals; AcEcfDia_ReducaoZGravar is handed the values of the last Z from
// there.
bool AcEcfDia_ReducaoZ(TForm* pForm)
{
    if (!DmEcf)
        return false;
    // Each reading only after the one before it succeeded; the gross sales show their own failure.
    int r = Ecf_DadosUltimaReducao(pForm);
    if (r == 1)
        r = Ecf_DataHora();
    if (r == 1 && Ecf_VendaBruta(pForm) != 1)
        return false;
    if (r == 1)
        r = Ecf_GrandeTotal();
    if (r != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    // The day the reduction closed, with the reduction's own totals also when that day is the printer's date: after
    // the Z the printer's current gross sales start again from zero and would record a day without sales.
    return DmEcf->AcEcfDia_ReducaoZGravar(pForm, vEcf_UltimaZ_CRZ, vEcf_UltimaZ_COO, vEcf_UltimaZ_GTFinal,
                                          vEcf_UltimaZ_VendaBruta, vEcf_UltimaZ_CRO, vEcf_HoraUltimaZ,
                                          vEcf_DataUltimaZ, vEcf_UltimaZ_DataMovimento);
}

namespace {

constexpr const char* kPendenciaSecao = "ECF_PEND";
// The positions count: Cancelamento_PendenciaLer addresses the keys by index and
// Cancelamento_PendenciaEscrever pairs them with its values in the same order.
constexpr const char* kPendenciaChaves[] = {"CancelarPedi01Coo", "CancelarPedi01Pedido", "CancelarPedi01Cod_Usr"};

// The registration file's lines with their ends, as they are: only the pending keys are ever changed here.
std::vector<std::string> RegistroLinhas(const std::string& pArquivo, bool& pExiste)
{
    std::vector<std::string> linhas;
    QFile f(QString::fromStdString(CaminhoReal(pArquivo)));
    pExiste = f.open(QIODevice::ReadOnly);
    if (!pExiste)
        return linhas;
    const std::string texto = f.readAll().toStdString();
    size_t i = 0;
    // A line keeps its line feed, so joining the lines gives back the same bytes. "a\r\nb" splits
    // into "a\r\n" and "b"; the last line may lack an end, but no entry is ever empty.
    while (i < texto.size()) {
        const size_t fim = texto.find('\n', i);
        linhas.push_back(texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i + 1));
        i = fim == std::string::npos ? texto.size() : fim + 1;
    }
    return linhas;
}

// The line without its end and blanks.
std::string Aparada(const std::string& pLinha)
{
    return Trim(pLinha);
}

bool EhSecao(const std::string& pLinha)
{
    const std::string t = Aparada(pLinha);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

// The first line of the section's keys and the line after its last, or (-1, -1) without the section.
std::pair<long, long> PendenciaFaixa(const std::vector<std::string>& pLinhas)
{
    // With the header at index 4 and the next header at 8 the answer is (5, 8). A section without
    // keys gives two equal numbers, and a section at the end of the file runs to the number of
    // lines. The name is compared without regard to case and the first match wins.
    for (size_t i = 0; i < pLinhas.size(); ++i) {
        if (!EhSecao(pLinhas[i]) || !SameText(Trim(Aparada(pLinhas[i]).substr(1, Aparada(pLinhas[i]).size() - 2)),
                                              kPendenciaSecao))
            continue;
        size_t fim = i + 1;
        while (fim < pLinhas.size() && !EhSecao(pLinhas[fim]))
            ++fim;
        return {long(i + 1), long(fim)};
    }
    return {-1, -1};
}

// The key of a "key=value" line of the section, "" for any other line.
std::string Chave(const std::string& pLinha)
{
    const std::string t = Aparada(pLinha);
    const size_t igual = t.find('=');
    return igual == std::string::npos ? std::string() : Trim(t.substr(0, igual));
}

} // namespace

bool Cancelamento_PendenciaLer(const std::string& pArquivo)
{
    // Kept even when the file does not exist yet, since Cancelamento_PendenciaGravar writes to
    // this name later.
    vCancelarPedi01Arquivo = pArquivo;
    bool existe = false;
    const std::vector<std::string> linhas = RegistroLinhas(pArquivo, existe);
    const auto [de, ate] = PendenciaFaixa(linhas);
    // Without the section de is -1 and the loop does not start. Keys the section lacks leave their
    // globals as they are, and a user code that is no number keeps the previous one.
    for (long i = de; i >= 0 && i < ate; ++i) {
        const std::string chave = Chave(linhas[size_t(i)]);
        const std::string t = Aparada(linhas[size_t(i)]);
        const std::string valor = Trim(t.substr(t.find('=') + 1));
        if (SameText(chave, kPendenciaChaves[0]))
            vCancelarPedi01Coo = valor;
        else if (SameText(chave, kPendenciaChaves[1]))
            vCancelarPedi01Pedido = valor;
        else if (SameText(chave, kPendenciaChaves[2]))
            vCancelarPedi01Cod_Usr = StrToIntDef(valor, vCancelarPedi01Cod_Usr);
    }
    return existe;
}

bool Cancelamento_PendenciaEscrever(const std::string& pArquivo)
{
    vCancelarPedi01Arquivo = pArquivo;
    bool existe = false;
    std::vector<std::string> linhas = RegistroLinhas(pArquivo, existe);
    const std::string valores[] = {vCancelarPedi01Coo, vCancelarPedi01Pedido, IntToStr(vCancelarPedi01Cod_Usr)};
    // A line break inside a value would split it into a line of its own and could pass for another
    // key, so nothing is written.
    for (const std::string& v : valores)
        if (v.find_first_of("\r\n") != std::string::npos)
            return false;
    auto [de, ate] = PendenciaFaixa(linhas);
    // A new section goes to the end of the file, after the last line has been given its end. The
    // range starts empty, de and ate both one past the header, and the loop below then inserts all
    // three keys.
    if (de < 0) {
        if (!linhas.empty() && (linhas.back().empty() || linhas.back().back() != '\n'))
            linhas.back() += "\r\n";
        linhas.push_back(std::string("[") + kPendenciaSecao + "]\r\n");
        de = ate = long(linhas.size());
    }
    // A key already there is replaced on its own line. A missing one is inserted at ate, just
    // before the next header, and ate moves on by one so that the following key stays inside the
    // section too.
    for (size_t k = 0; k < std::size(kPendenciaChaves); ++k) {
        const std::string linha = std::string(kPendenciaChaves[k]) + "=" + valores[k] + "\r\n";
        long achada = -1;
        for (long i = de; i < ate && achada < 0; ++i)
            if (SameText(Chave(linhas[size_t(i)]), kPendenciaChaves[k]))
                achada = i;
        if (achada >= 0) {
            linhas[size_t(achada)] = linha;
        } else {
            // The line before the insertion may be the last of the file and lack its end, and the
            // new key would be glued to it.
            if (ate > 0 && linhas[size_t(ate - 1)].back() != '\n')
                linhas[size_t(ate - 1)] += "\r\n";
            linhas.insert(linhas.begin() + ate, linha);
            ++ate;
        }
    }
    std::string texto;
    for (const std::string& l : linhas)
        texto += l;
    try {
        core::Arquivo_GravarInteiro(pArquivo, texto);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// The record has three forms: order and coupon from just before the printer is asked until the
// rows are cancelled, the order alone when no coupon cancellation is under way, and both empty
// when nothing is pending. The globals change even if the file cannot be written; without a file
// name the answer is true.
bool Cancelamento_PendenciaGravar(const std::string& pCoo, const std::string& pPedido, int pUsuario)
{
    vCancelarPedi01Coo = pCoo;
    vCancelarPedi01Pedido = pPedido;
    vCancelarPedi01Cod_Usr = pUsuario;
    return vCancelarPedi01Arquivo.empty() || Cancelamento_PendenciaEscrever(vCancelarPedi01Arquivo);
}

// Z, the type that 1 and E get when they are cancelled, is in the list, so repeating such a
// cancellation is accepted. W and Y, which B and 5 become, are refused.
bool Cancelamento_TipoCancelavel(const std::string& pTipo)
{
    return pTipo == "B" || pTipo == "1" || pTipo == "E" || pTipo == "5" || pTipo == "Z" || pTipo == "H";
}

std::string Cancelamento_AvisoTexto(const std::string& pPedido, TDateTime pData, Currency pValor)
{
    const auto negrito = [](const std::string& t) { return "*" + t + "*"; };
    const std::string cabecalho = vFiscalGanchos.WhatsAppCabecalho ? vFiscalGanchos.WhatsAppCabecalho() : "";
    return cabecalho + negrito("C A N C E L A M E N T O") + "\r\n\r\n" + "O operador " +
           negrito(IntToStr(shell::vCodUsr) + " " + shell::vNomeUsr) + " cancelou a venda nº " + pPedido +
           " do dia " + negrito(core::Data_Texto(pData)) + ". no valor de " +
           negrito("R$ " + core::FormataCurrCasas(2, pValor, true)) + ".";
}

void Cancelamento_AvisoWhatsApp(TForm* pForm, const std::string& pPedido, TDateTime pData, Currency pValor)
{
    const TFiscalGanchos& g = vFiscalGanchos;
    // The hooks are optional, and calling an unset one would fail. If the service is off or one of
    // the three is unset, no notice goes out and the cancellation carries on.
    if (!g.WhatsAppAtivo || !g.WhatsAppAtivo() || !g.WhatsAppEnviarMensagem || !g.WhatsAppGerentesFones)
        return;
    const std::string texto = Cancelamento_AvisoTexto(pPedido, pData, pValor);
    // A notice not sent does not undo the cancellation.
    for (const std::string& fone : g.WhatsAppGerentesFones())
        g.WhatsAppEnviarMensagem(pForm, fone, texto);
}

// Does not set the global DmEcf itself. Without DMMaster the queries get no connection.
TDmEcf::TDmEcf(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmEcf");
    IbTransaction.DefaultCloseAction(taRollbackRetaining);
    if (shell::DMMaster) {
        IbTransaction.DefaultConnection(&shell::DMMaster->IBServer);
        QryExecuta.Connection(&shell::DMMaster->IBServer);
    }
    QryExecuta.Transaction(&IbTransaction);
    // The row lock taken in ContadorSortear must last until its scope commits, so no statement may
    // commit on its own.
    QryExecuta.AutoCommit(false);
    const std::pair<TIBCQuery*, std::string*> registros[] = {{&QryAcEcf, &vSqlAcEcf},
                                                             {&QryAcEcfDia, &vSqlAcEcfDia},
                                                             {&QryAcEcfDiaDetalhe, &vSqlAcEcfDiaDetalhe},
                                                             {&QryAcEcfPedi01, &vSqlAcEcfPedi01},
                                                             {&QryAcEcfRece01, &vSqlAcEcfRece01}};
    const char* tabelas[] = {"AC_ECF", "AC_ECF_DIA", "AC_ECF_DIA_DETALHE", "AC_ECF_PEDI01", "AC_ECF_RECE01"};
    for (size_t i = 0; i < std::size(registros); ++i) {
        auto [query, texto] = registros[i];
        query->SQL(std::string("Select * from ") + tabelas[i]);
        if (shell::DMMaster)
            query->Connection(&shell::DMMaster->IBServer);
        *texto = query->SQL();
    }
}

// Only the instance the global points to clears it; the end of another one leaves it alone.
TDmEcf::~TDmEcf()
{
    if (DmEcf == this)
        DmEcf = nullptr;
}

// These texts are the MODULO keys of GERA_SEQ. A changed text would find no row and start its
// count again from zero.
std::string GeraSeq_ModuloToStr(TGera_SeqModulo IdModulo)
{
    switch (IdModulo) {
    case IdNFe: return "NFE";
    case IdNFCe: return "NFCE";
    case IdMDFe: return "MDFE";
    case IdSAT: return "SAT";
    case IdTrnCentre: return "TRNCENTRE";
    case IdEPharmaWeb: return "EPHARMAWEB";
    case IdTp3Pontual: return "TP3.PONTUAL";
    }
    return "";
}

// Counts how often a draw had to wait because the row was held, over all counters and calls since
// the start.
long vGeraSeq_Recusas = 0;

namespace {

// Refused for a row another station holds, or is creating (its key not yet committed): ask again later.
bool SeqLinhaEmUso(const EDatabaseError& e)
{
    // "with lock" can hold only a row that exists. When two stations draw the first number of a
    // key at once, both insert, and the later one is refused for the unique key.
    constexpr int64_t kChaveUnica = 335544665;
    return core::Sql_ErroRegistroEmUso(e) || e.ErrorCode() == kChaveUnica;
}

} // namespace

// Draws the next number of a counter under a row lock and sets valor only after the commit is
// confirmed. parametros must bring CHAVE and MODULO; the table and column names go into the SQL as
// they are, so they have to be constants of the program. pAnotar, when given, runs before the
// commit, so that its record and the number are kept or undone together.
bool TDmEcf::ContadorSortear(const std::string& tabela, const std::string& colunaChave,
                             const core::TSqlParametros& parametros, int pIncremento, int& valor,
                             const TSorteioAnotar& pAnotar)
{
    const std::string onde = " where " + colunaChave + " = :CHAVE and MODULO = :MODULO";
    // The row is locked before the new value is computed from it: a value read before another station's
    // commit and written after it would hand out that station's number again.
    const std::string travar = "select SEQUENCIAL from " + tabela + onde + " with lock";
    // With 41 stored and an increment of 1 the row becomes 42 and 42 comes back. Without a row the
    // max is null, coalesce makes it 0, and the first draw gives 1.
    const std::string sortear = "update or insert into " + tabela + " (" + colunaChave +
                                ", MODULO, SEQUENCIAL) values (:CHAVE, :MODULO, (select coalesce(max(SEQUENCIAL), 0) "
                                "from " + tabela + onde + ") + :INCREMENTO) matching (" + colunaChave +
                                ", MODULO) returning SEQUENCIAL";
    auto preparar = [&](const std::string& sql) {
        QryExecuta.Close();
        QryExecuta.SQL(sql);
        for (const auto& [nome, v] : parametros)
            QryExecuta.ParamByName(nome).Value(v);
    };
    // TDateTime counts days and there are 86400000 milliseconds in a day, so 8640 ms would be
    // 0.0001. The limit is set once, before the loop, and all attempts share it.
    const TDateTime limite = Relogio::Atual().Agora() + GERA_SEQ_LIMITE_MS / 86400000.0;
    // The link lost before the commit: the server undid the draw with its transaction, so it is drawn again on
    // a new link (whose start waits for the server), a few times.
    int perdas = 0;
    // perdas reaches 2 after two lost links; a third loss is no longer drawn again and is thrown.
    constexpr int kPerdasMax = 2;
    for (;;) {
        core::TTransacaoEscopo t(IbTransaction, core::Retendo);
        if (!t.Iniciada())
            return false;
        // Any failure ends the program as every close-on-error statement does, but a held row: that is an
        // answer, asked again on the clock, and in the end reported without ending the sale under way.
        std::optional<EDatabaseError> recusa;
        bool perdida = false, anotada = true, lido = false;
        int sorteado = 0;
        const bool executou = core::Sql_PilhaTentar(
            core::Sql_Pilha(), core::TSqlSemantica::Escrita, QryExecuta, false, true,
            [&](bool&) {
                try {
                    preparar(travar);
                    QryExecuta.Open();
                    preparar(sortear);
                    QryExecuta.ParamByName("INCREMENTO").AsInteger(pIncremento);
                    QryExecuta.ExecSQL();
                    if (QryExecuta.Eof())
                        return true;
                    // The value of this very increment, read before the commit releases the row to the other
                    // stations.
                    sorteado = QryExecuta.FieldByName("SEQUENCIAL").AsInteger();
                    lido = true;
                    QryExecuta.Close();
                    // Runs inside the scope while the row is still locked. A false answer undoes
                    // the increment with it.
                    if (pAnotar && !pAnotar(t.Query(), sorteado)) {
                        anotada = false;
                        return false;
                    }
                } catch (const EDatabaseError& e) {
                    // A loss with an uncertain result is not drawn again here, since the number
                    // may already have been spent.
                    if (e.ConexaoPerdida() && !e.ResultadoIncerto() && perdas < kPerdasMax) {
                        perdida = true;
                        return false;
                    }
                    if (!SeqLinhaEmUso(e))
                        throw;
                    recusa = e;
                    return false;
                }
                return true;
            },
            [] { return false; });
        if (perdida) {
            ++perdas;
            continue;  // the scope lets go of the dead transaction
        }
        if (recusa) {
            // The rollback comes before the pause, so this station holds nothing of its own while
            // it waits for the other.
            t.Desfazer();
            if (Relogio::Atual().Agora() < limite) {
                ++vGeraSeq_Recusas;
                Sleep(GERA_SEQ_PAUSA_MS);
                continue;
            }
            // Time is up: the stored error is thrown again inside a guarded call, so that it is
            // reported like other SQL failures.
            core::Sql_PilhaTentar(
                core::Sql_Pilha(), core::TSqlSemantica::Escrita, QryExecuta, false, false,
                [&](bool&) -> bool { throw *recusa; }, [] { return false; });
            return false;
        }
        if (!anotada) {
            t.Desfazer();
            return false;
        }
        if (!executou || !lido)
            return false;
        // A commit whose answer was lost may have spent the number: false all the same, so that no number is
        // ever handed out twice (at worst one is skipped).
        const bool confirmado = core::Sql_PilhaTentar(
            core::Sql_Pilha(), core::TSqlSemantica::Transacao, QryExecuta, false, false,
            [&](bool& repetivel) {
                repetivel = false;
                return t.Confirmar();
            },
            [] { return false; });
        // On any other outcome valor keeps what the caller put there, which is -1 from
        // Gera_Seq_Inc and Gera_SeqEcf_Inc.
        if (confirmado)
            valor = sorteado;
        return confirmado;
    }
}

bool TDmEcf::Gera_Seq_Inc(TGera_SeqModulo IdModulo, int pIncremento)
{
    return Gera_Seq_Inc(IdModulo, pIncremento, {});
}

bool TDmEcf::Gera_Seq_Inc(TGera_SeqModulo IdModulo, int pIncremento, const TSorteioAnotar& pAnotar)
{
    QryExecuta.Close();
    if (pIncremento < 0) {
        core::Msg_Informacao("O incremento não pode ser negativo!", core::cCaixaPadrao);
        return false;
    }
    const core::TSqlParametros chave{{"CHAVE", shell::vCfg_LOJA}, {"MODULO", GeraSeq_ModuloToStr(IdModulo)}};
    vGera_Seq_IncId = -1;
    // The increment reserves a block and the answer is its last number: 10 stored and an increment
    // of 5 gives 15, for 11 to 15.
    if (pIncremento > 0)
        return ContadorSortear("GERA_SEQ", "LOJA", chave, pIncremento, vGera_Seq_IncId, pAnotar);
    // An increment of 0 reads the current number without a lock and without taking it, so another
    // station may have moved it on by the time it is used.
    if (!core::Sql_Abrir(QryExecuta,
                         "select coalesce(max(SEQUENCIAL), 0) as SEQ from GERA_SEQ "
                         "where LOJA = :CHAVE and MODULO = :MODULO",
                         chave))
        return false;
    vGera_Seq_IncId = QryExecuta.FieldByName("SEQ").AsInteger();
    QryExecuta.Close();
    return true;
}

// The count belongs to one printer: the key is vEcf_Codigo, so the printer has to be identified
// first.
bool TDmEcf::Gera_SeqEcf_Inc(TGera_SeqEcfModulo IdModulo)
{
    vGera_SeqEcf_IncId = -1;
    QryExecuta.Close();
    const std::string modulo = IdModulo == IdTef ? "TEF" : "VIDALINK";
    return ContadorSortear("GERA_SEQECF", "ECFID", {{"CHAVE", vEcf_Codigo}, {"MODULO", modulo}}, 1,
                           vGera_SeqEcf_IncId);
}

bool TDmEcf::DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                             TIBCTransaction& pTransacao)
{
    core::TTransacaoEscopo::Manter(pTransacao);
    // 1 means that the last coupon belongs to a known order, cEcf_RetornoNaoEncontrado that no
    // order was found for it. In both cases the printer is asked to cancel the coupon, but only
    // the first leaves rows to change.
    int r = Ecf_PedidoDoCoo(pQuery, true);
    const std::string pedido = r == 1 ? vEcf_PedidoDoCoo : std::string();
    // Noted before the printer is asked, so that a stop between the printer's answer and the
    // commit is still on record.
    if (r == 1)
        Cancelamento_PendenciaGravar(vEcf_COO, pedido, pUsuario);
    if (r == 1 || r == cEcf_RetornoNaoEncontrado)
        r = Ecf_CancelarCupom();
    if (r != 1 && r != cEcf_RetornoNaoEncontrado) {
        // The printer answered no: nothing is pending.
        if (!pedido.empty())
            Cancelamento_PendenciaGravar("", "", pUsuario);
        Ecf_RetornoTexto(pForm, pMostrarErros);
        Ecf_StatusTexto(pMostrarErros, false, true);
        return false;
    }
    if (pedido.empty())
        return true;
    // The coupon is cancelled; the record keeps it until the order's rows are too, so that a retry does not ask
    // the printer again.
    {
        // The sale's rows are marked in a step of the caller's transaction, whole or not at all.
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        // Upper case in a-z only, as the reason has always been kept.
        if (!DbAcEcfPedi01_CancelarRegistros(pQuery, pedido, pUsuario, UpperCase("Cancela o último cupom fiscal")))
            return false;
        t.Confirmar();
    }
    Cancelamento_PendenciaGravar("", "", pUsuario);
    return true;
}

namespace {

// The CF-e of the order already cancelled on the unit: its cancellation XML is kept in NOTA01.
bool CfeCancelado(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNf)
{
    bool cancelado = false;
    if (core::Sql_Abrir(pQuery, "select XMLDEST from NOTA01 where PEDIDO = :PEDIDO and NUMERO = :NUMERO",
                        {{"PEDIDO", pPedido}, {"NUMERO", pNf}})) {
        cancelado = !pQuery.Eof() && !Trim(pQuery.FieldByName("XMLDEST").AsString()).empty();
        pQuery.Close();
    }
    return cancelado;
}

} // namespace

// Cancels a whole sale in a fixed order: read the order, refuse what has no cancelled form, ask
// the reason, note it as pending, cancel it on the SAT unit or the printer, change the rows, clear
// the note, and only then print and notify. A return before the note changes no device and no row;
// a false answer after it leaves the order pending, to be tried again. The unnamed string argument
// is ignored.
bool TDmEcf::DbPedi01_CancelarVendaTotal(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErro, int pUsuario,
                                         const std::string&, const std::string& pMotivo, const std::string& pPedido,
                                         TIBCTransaction& pTransacao)
{
    if (Trim(pPedido).empty()) {
        core::Msg_ErroForm(pForm, "É necessário preencher o numero do pedido, Verifique!", core::cCaixaPadrao);
        return false;
    }
    core::TTransacaoEscopo::Manter(pTransacao);
    TCancelamentoPedido pedido;
    bool achou = false;
    // An order whose customer row is gone is still cancelled.
    if (core::Sql_Abrir(pQuery,
                        "select p.PEDIDO, p.TIPO, p.NF, p.PEDIDOIMP, p.CODFORN, c.NOME, p.LOJA, p.DATA, p.BRUTO, "
                        "p.DESCONTO from PEDI01 p left join CLIE01 c on c.CODCLIE = p.CODFORN where p.PEDIDO = :PEDIDO",
                        {{"PEDIDO", pPedido}})) {
        achou = !pQuery.Eof();
        if (achou) {
            const auto texto = [&](const char* c) { return pQuery.FieldByName(c).AsString(); };
            pedido = {texto("PEDIDO"), Trim(texto("NF")), Trim(texto("PEDIDOIMP")), texto("TIPO"), texto("CODFORN"),
                      texto("NOME"), texto("LOJA"), pQuery.FieldByName("DATA").AsDateTime(),
                      pQuery.FieldByName("BRUTO").AsCurrency(), pQuery.FieldByName("DESCONTO").AsCurrency()};
        }
        pQuery.Close();
    }
    if (!achou) {
        core::Msg_ErroForm(pForm, "Pedido \"" + pPedido + "\" não foi encontrado, Verifique!", core::cCaixaPadrao);
        return false;
    }
    const std::string& tipo = pedido.Tipo;
    // A type that has no cancelled form is refused before the printer or the unit is touched; a pending record
    // of it is dropped, or it would be tried again at every start and sale.
    if (!Cancelamento_TipoCancelavel(tipo)) {
        core::Msg_ErroForm(pForm, "Erro ao gerar cláusulas de atualização de banco!", core::cCaixaPadrao);
        if (vCancelarPedi01Pedido == pPedido)
            Cancelamento_PendenciaGravar("", "", pUsuario);
        return false;
    }
    const bool comprovanteQuerido = !shell::Empresa_Perfil("ZKX");

    // The dialog keeps the reason of the whole operation, also when it is not shown.
    core::Form_CriarSeNil(frmMotivoCancelamento, 3);
    TfrmMotivoCancelamento& dialogo = *frmMotivoCancelamento;
    // Not asked: the caller's reason, kept whole apart from the field, whose length would cut it.
    const std::string motivoDado = Trim(pMotivo).empty() ? std::string("CANCELADO PELO TEF") : pMotivo;
    if (!shell::vLojaPar_frmMotivoCancelamento) {
        dialogo.edtmotivo->Text(motivoDado);
    } else {
        dialogo.btnCancelar->Visible(vMotivoCancelamento_PermitirCancelar);
        dialogo.edtmotivo->Text(pMotivo);
        // A closed or cancelled dialog ends here, before the pending note is written and before
        // the printer or the unit is asked.
        if (core::MostraModal(pForm, &dialogo, false) != mrOk)
            return false;
    }
    TMotivoCancelamento resposta = dialogo.Resposta();
    if (!shell::vLojaPar_frmMotivoCancelamento)
        resposta.Motivo = motivoDado;
    const std::string motivo = resposta.Motivo;

    // A CF-e records its own cancellation in its extract: no receipt of ours.
    const bool vendaSat = shell::vCfg_SAT && tipo == "1" && !pedido.Nf.empty() && pedido.PedidoImp == "59";
    // B never goes to the printer and E does so only with an NF; the other types always do on a
    // station with a printer.
    const bool impressora = shell::vCfg_POSSUI_IF == "S" && tipo != "B" && (tipo != "E" || !pedido.Nf.empty());
    TCancelamentoComprovante comprovante;
    // Built while the items still have their sale types.
    const auto montar = [&] {
        if (comprovanteQuerido)
            Cancelamento_ComprovanteMontar(pForm, pQuery, pedido, resposta, comprovante);
    };
    // A retry of this very cancellation: its record names the order (and the coupon, once sent to the printer).
    const bool repeticao = vCancelarPedi01Pedido == pPedido;
    // Taken before the record is rewritten below, since that replaces the coupon it holds.
    const std::string cooPendente = repeticao ? vCancelarPedi01Coo : std::string();
    if (!repeticao)
        Cancelamento_PendenciaGravar("", pPedido, pUsuario);

    std::unique_ptr<TAcbr_Sat> sat;
    if (shell::vCfg_POSSUI_IF != "S") {
        // In a retry whose CF-e was already cancelled the unit is skipped and sat stays null, so
        // at the end neither the unit's extract nor a receipt of ours is printed. Other sales
        // without a printer get their receipt built here.
        if (vendaSat && !CfeCancelado(pQuery, pPedido, pedido.Nf)) {
            // The unit's answer is kept first, in a commit of its own: a CF-e cancelled on the unit is never lost
            // by a later failure, and a retry then only finishes the database.
            sat = std::make_unique<TAcbr_Sat>(nullptr, shell::vCfg_LOJA);
            core::TTransacaoEscopo t(pTransacao, core::Retendo);
            if (!sat->Cancela(pForm, pQuery, shell::vCfg_LOJA, pPedido, pedido.Nf, motivo, pMostrarErro, true))
                return false;
            try {
                t.Confirmar();
            } catch (const EDatabaseError& e) {
                if (!e.ResultadoIncerto() || !CfeCancelado(pQuery, pPedido, pedido.Nf))
                    return false;
            }
            // The unit's answer is committed by now, whatever it says; an error in it ends the
            // cancellation before the rows are changed.
            if (sat->Erro()) {
                core::Msg_InformacaoForm(pForm, "Ocorreu o erro:\r\n" + sat->MsgRetorno(), core::cCaixaPadrao);
                return false;
            }
        } else if (!vendaSat) {
            montar();
        }
    }
    bool esteCupom = false;
    if (impressora) {
        // Asks for the order of the printer's last coupon. esteCupom is true when that coupon is
        // this order's, and only then is Ecf_CancelarCupom called.
        int r = Ecf_PedidoDoCoo(pQuery, false);
        esteCupom = r == 1 && vEcf_PedidoDoCoo == pPedido;
        if (esteCupom) {
            // The coupon is on record before the printer is asked. If the program stops after
            // that, the retry finds the same number in cooPendente and vEcf_COO and takes a
            // refusal for a cancellation already done.
            Cancelamento_PendenciaGravar(vEcf_COO, pPedido, pUsuario);
            r = Ecf_CancelarCupom();
            // Sent already before the interruption: a printer that answers but no longer takes the cancellation
            // of that coupon has cancelled it.
            if (r != 1 && !cooPendente.empty() && cooPendente == vEcf_COO)
                r = 1;
        } else if (r == 1) {
            // The printer's last coupon is another document: the receipt records the cancellation.
            montar();
        }
        // Reached with another code than 1 also when the last coupon could not be looked up; the
        // rows are then not touched.
        if (r != 1) {
            // The printer answered no: the order stays pending, its coupon is not being cancelled.
            Cancelamento_PendenciaGravar("", pPedido, pUsuario);
            Ecf_RetornoTexto(pForm, pMostrarErro);
            Ecf_StatusTexto(pMostrarErro, false, true);
            return false;
        }
        // Only the database changes from here. A coupon cancelled on the printer stays in the record until the
        // rows are: the printer takes no second cancellation of it, and a retry has to know it is done.
        if (!esteCupom)
            Cancelamento_PendenciaGravar("", pPedido, pUsuario);
    }
    // The sale's rows are cancelled in a step of the caller's transaction; when that fails the pending order stays,
    // so the cancellation is tried again.
    {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        const bool ok = esteCupom ? DbAcEcfPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, motivo)
                                  : DbPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, motivo);
        if (!ok)
            return false;
        try {
            t.Confirmar();
        } catch (const EDatabaseError& e) {
            if (!e.ResultadoIncerto())
                return false;
            // The order's own row says whether the commit landed.
            bool gravado = false;
            if (core::Sql_Abrir(pQuery, "select TIPO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pPedido}})) {
                gravado = !pQuery.Eof() && pQuery.FieldByName("TIPO").AsString() != tipo;
                pQuery.Close();
            }
            if (!gravado)
                return false;
        }
    }
    // Cleared after the commit and before the printing, so a receipt that fails does not make the
    // sale pending again.
    Cancelamento_PendenciaGravar("", "", pUsuario);
    if (sat) {
        sat->ImprimirDoc(pForm, true, false);
        sat->Inicializar(pForm, OpCancel, shell::vCfg_LOJA);
        sat.reset();
    } else if (!vendaSat && !esteCupom) {
        Cancelamento_ComprovanteImprimir(pForm, comprovante);
    }
    Cancelamento_AvisoWhatsApp(pForm, pPedido, pedido.Data, pedido.Bruto - pedido.Desconto);
    core::TTransacaoEscopo fim(pTransacao, core::Retendo);
    try {
        fim.Confirmar();
    } catch (const EDatabaseError&) {
        // The cancellation is committed already; what the receipt left is the caller's.
    }
    return true;
}

bool TDmEcf::DbEcfPedi01_CancelarPendencia(TForm* pForm, TIBCQuery& pQuery, TIBCTransaction& pTransacao)
{
    if (vCancelarPedi01Pedido.empty())
        return true;
    // A copy, because the cancellation empties the global on its way. Passing the global itself by
    // reference would blank the order number before the notice is sent.
    const std::string pedido = vCancelarPedi01Pedido;
    core::Msg_ErroForm(pForm, "A venda \"" + pedido + "\" será cancelada!", core::cCaixaPadrao);
    return DbPedi01_CancelarVendaTotal(pForm, pQuery, true, vCancelarPedi01Cod_Usr, "", "CANCELAMENTO DE VENDA", pedido,
                                       pTransacao);
}

bool TDmEcf::DbAcEcfPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                             const std::string& pMotivo)
{
    // Both steps belong to the caller's transaction and neither commits here, so a false answer
    // leaves the undoing to the caller.
    return core::Sql_Executar(pQuery, "update AC_ECF_PEDI01 set CANCELADO = 'S', COD_USR = :USR where PEDIDO = :PEDIDO",
                              {{"USR", pUsuario}, {"PEDIDO", pPedido}}, false, false) &&
           DbPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, pMotivo);
}

bool TDmEcf::DbPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                        const std::string& pMotivo)
{
    std::string tipo;
    if (core::Sql_Abrir(pQuery, "select TIPO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pPedido}})) {
        if (!pQuery.Eof())
            tipo = pQuery.FieldByName("TIPO").AsString();
        pQuery.Close();
    }

    if (!Cancelamento_TipoCancelavel(tipo)) {
        core::Msg_Erro("Erro ao gerar cláusulas de atualização de banco!", core::cCaixaPadrao);
        // Dropped, or the pending cancellation would stop every start and sale.
        if (vCancelarPedi01Pedido == pPedido)
            Cancelamento_PendenciaGravar("", "", pUsuario);
        // Abort leaves by an exception and not by false, so the caller's scope is left without a
        // commit.
        Abort();
    }
    // B becomes W, 5 becomes Y, and 1, E, Z and H give Z.
    const std::string novo = tipo == "B" ? "W" : tipo == "5" ? "Y" : "Z";
    // A grouped sale acts on its member orders; its own row keeps "H".
    const std::string condPedi01 = tipo == "H" ? "PEDIDOORIGEM = :PEDIDO" : "PEDIDO = :PEDIDO";
    // For H the rows of the other tables are reached through the member orders: PEDIDO is looked
    // up in PEDI01 by PEDIDOORIGEM. For other types the condition is the order itself.
    const std::string cond =
          tipo == "H" ? "PEDIDO in (select p.PEDIDO from PEDI01 p where p.PEDIDOORIGEM = :PEDIDO)" : "PEDIDO = :PEDIDO";

    std::vector<std::string> sqls;
    // First in the list: for E and B the history below copies PEDI01 after this change and so
    // takes the new type. The update of HISTORICO_PEDI01 further down puts the old one back
    // through :TIPO.
    sqls.push_back("update PEDI01 set TIPO = '" + novo + "' where " + condPedi01);
    if (tipo == "E" || tipo == "B") {
        // Removed before the copy, so a repeated cancellation does not leave the order in the
        // history twice.
        sqls.push_back("delete from HISTORICO_PEDI01 where " + cond);
        sqls.push_back("insert into HISTORICO_PEDI01 (PEDIDO, VENDEDOR, BRUTO, DESCONTO, DATA, CODCLIE, LOJA, TIPO, "
                       "CONDICAO) select PEDIDO, VENDEDOR, BRUTO, DESCONTO, DATA, CODFORN, LOJA, TIPO, CONDICAO from "
                       "PEDI01 where " + cond);
        sqls.push_back("delete from RECE01 where " + cond);
        // The order of the pairs matters for E. Z turns into V before 1 turns into Z; the other
        // way round an item of type 1 would become Z and then V at once. Y to U before 5 to Y
        // follows the same rule.
        const std::vector<std::pair<const char*, const char*>> itens =
              tipo == "B" ? std::vector<std::pair<const char*, const char*>>{{"B", "W"}}
                          : std::vector<std::pair<const char*, const char*>>{{"Z", "V"}, {"Y", "U"}, {"1", "Z"}, {"5", "Y"}};
        for (const auto& [de, para] : itens)
            sqls.push_back(std::string("update MOVI01 set TIPO = '") + para + "' where " + cond + " and TIPO = '" + de +
                           "'");
    }
    // A cancelled sale keeps no sold item, or every report of items sold would count it (its stock already
    // went back with the header).
    if (tipo == "1" || tipo == "H")
        sqls.push_back("update MOVI01 set TIPO = 'Z' where " + cond + " and TIPO = '1'");
    if (shell::Movi01_PerfilWQY()) {
        sqls.push_back("update MOVI01 set TIPO = 'R' where " + cond + " and TIPO = '3'");
        sqls.push_back("update MOVI01 set TIPO = 'S' where " + cond + " and TIPO = '4'");
    }
    // This marks rows that are already in the history; E and B have just had theirs inserted, the
    // other types rely on what was there before.
    sqls.push_back("update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = :USR, USUARIOGERENTE = '', DATA_EXCLUSAO = :DATA, "
                   "HORA_EXCLUSAO = :HORA, TIPO = :TIPO, MOTIVO = :MOTIVO where " + cond);
    sqls.push_back("update HISTORICO_RECE01 set USUARIO_EXCLUSAO = :USR, DATA_EXCLUSAO = :DATA, HORA_EXCLUSAO = :HORA "
                   "where " + cond);
    sqls.push_back("delete from PEDI01_CONF where " + cond);

    // "dd.mm.yyyy hh:nn:ss": the time is what follows the blank.
    const std::string hora = core::Sql_DataHoraTexto(Now()).substr(11);
    const core::TSqlParametros todos = {{"PEDIDO", pPedido},
                                        {"USR", IntToStr(pUsuario)},
                                        {"DATA", TValor::Data(core::Data_SoData(shell::vDataHoje))},
                                        {"HORA", hora},
                                        {"TIPO", tipo},
                                        {"MOTIVO", pMotivo}};
    for (const std::string& sql : sqls) {
        // A value is bound only if ":NAME" occurs in the statement. The test is a plain text
        // search, so a new parameter must not have a name that begins with an existing one, such
        // as DATA2 beside DATA.
        core::TSqlParametros usados;
        for (const auto& p : todos)
            if (sql.find(":" + p.first) != std::string::npos)
                usados.push_back(p);
        // A failure is answered, not fatal: the caller rolls back and the pending record tries again.
        if (!core::Sql_Executar(pQuery, sql, usados, false, false))
            return false;
    }
    return true;
}

// ---- fiscal-printer records

bool TDmEcf::RegistroBuscar(TIBCQuery& pQuery, const std::string& pSql, const std::string& pCondicoes,
                            const core::TSqlParametros& pParametros)
{
    // (1=1) lets all conditions start with " and ". True means that the select ran, not that it
    // found something: callers test Eof, and the query stays open on the row.
    pQuery.Close();
    return core::Sql_Abrir(pQuery, pSql + " where (1=1)" + pCondicoes, pParametros);
}

// Writes one statement in a transaction of its own and commits at once, apart from any transaction
// of the caller. pConferir is asked when the commit is not confirmed, so it has to look for
// exactly what the statement leaves behind; a statement that fails answers false without asking
// it.
bool TDmEcf::RegistroGravar(const std::string& pSql, const core::TSqlParametros& pParametros,
                            const std::function<bool()>& pConferir)
{
    if (!shell::DMMaster)
        return false;
    bool gravou = false;
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        if (!t.Iniciada() || !core::Sql_Executar(t.Query(), pSql, pParametros, false, false))
            return false;
        gravou = t.Confirmar();
    }
    // A commit that answered nothing may have landed: the row says.
    return gravou || pConferir();
}

bool TDmEcf::AcEcf_Gravar(const std::string& pMarca)
{
    const std::string condicoes = " and MARCA = :MARCA and MODELO = :MODELO and NUM_FABRICACAO = :NUM_FABRICACAO";
    const core::TSqlParametros busca = {{"MARCA", pMarca}, {"MODELO", MODELO_ECF}, {"NUM_FABRICACAO", NUMSERIE_ECF}};
    if (!RegistroBuscar(QryAcEcf, vSqlAcEcf, condicoes, busca))
        return false;
    int codigo = 0;
    if (!QryAcEcf.Eof()) {
        codigo = QryAcEcf.FieldByName("CODIGO").AsInteger();
    } else {
        // On its own off-line database a station draws codes of its store's range: no clash with the others'.
        int base = 0;
        // Each store has a range of 10000: store 3 with generator value 17 gets the code 30017.
        if (shell::vCfg_UsaBancoOffLine && shell::vCfg_LOCAL_SERVER)
            base = shell::vCfg_LojaNum * 10000;
        // A generator does not roll back with a transaction, so an insert that fails leaves a gap
        // and the next attempt draws another number.
        if (!core::Sql_Abrir(QryAcEcf, "select next value for GEN_AC_ECF as ID from RDB$DATABASE", {}) ||
            QryAcEcf.Eof())
            return false;
        codigo = int(QryAcEcf.FieldByName("ID").AsInteger()) + base;
        QryAcEcf.Close();
        const core::TSqlParametros novo = {{"CODIGO", codigo},
                                           {"MARCA", pMarca},
                                           {"MODELO", vEcf_Modelo},
                                           {"NUM_FABRICACAO", vEcf_NumSerie},
                                           {"NUM_SEQUENCIAL", StrToIntDef(Trim(vEcf_NumEcf), 0)},
                                           {"TIPO_ECF", "ECF-IF"},
                                           {"CNPJ_LOJA", SemPontuacao(vEcf_Cnpj)},
                                           {"IE_LOJA", SemPontuacao(vEcf_IE)}};
        // The code was just drawn, so a row found under it can only be the one inserted here.
        const auto existe = [&] {
            return RegistroBuscar(QryAcEcf, vSqlAcEcf, " and CODIGO = :CODIGO", {{"CODIGO", codigo}}) &&
                   !QryAcEcf.Eof();
        };
        if (!RegistroGravar("insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, "
                            "CNPJ_LOJA, IE_LOJA) values (:CODIGO, :MARCA, :MODELO, :NUM_FABRICACAO, :NUM_SEQUENCIAL, "
                            ":TIPO_ECF, :CNPJ_LOJA, :IE_LOJA)",
                            novo, existe))
            return false;
    }
    // The store, the version, and the installation date and time only while still empty.
    core::TSqlParametros edicao = {{"CODIGO", codigo},
                                   {"SB_VERSAO", vEcf_NumVersao},
                                   {"SB_DATA_INST", DtInstSB == 0 ? TValor::Null() : TValor::Data(DtInstSB)},
                                   {"SB_HORA_INST", HoraInstSB}};
    std::string edicaoSql = "update AC_ECF set SB_VERSAO = :SB_VERSAO, SB_DATA_INST = coalesce(SB_DATA_INST, "
                            ":SB_DATA_INST), SB_HORA_INST = coalesce(nullif(SB_HORA_INST, ''), :SB_HORA_INST)";
    if (!Trim(shell::vCfg_LOJA).empty()) {
        edicaoSql += ", LOJA = :LOJA";
        edicao.push_back({"LOJA", shell::vCfg_LOJA});
    }
    edicaoSql += " where CODIGO = :CODIGO";
    const auto editado = [&] {
        return RegistroBuscar(QryAcEcf, vSqlAcEcf, " and CODIGO = :CODIGO and SB_VERSAO = :SB_VERSAO",
                              {{"CODIGO", codigo}, {"SB_VERSAO", vEcf_NumVersao}}) &&
               !QryAcEcf.Eof();
    };
    if (!RegistroGravar(edicaoSql, edicao, editado))
        return false;
    // Set only now that both writes are through, so a failure keeps the printer unidentified.
    vEcf_Codigo = codigo;
    // Leaves QryAcEcf open on the complete row for later readers. The answer is not tested, as the
    // data are already saved.
    RegistroBuscar(QryAcEcf, vSqlAcEcf, " and CODIGO = :CODIGO", {{"CODIGO", codigo}});
    return true;
}

bool TDmEcf::AcEcfDia_Abrir(bool pMostrarMsg, TDateTime pData)
{
    const std::string vazia = " and (1=0)";
    const TDateTime dia = core::Data_SoData(pData);
    // Zero and these two fixed dates are taken as no date at all: no day row is made for them.
    if (dia == 0 || dia == EncodeDate(1999, 1, 1) || dia == EncodeDate(2000, 1, 1)) {
        // The condition (1=0) leaves the query open without a row, so nobody goes on reading the
        // day that was open before.
        RegistroBuscar(QryAcEcfDia, vSqlAcEcfDia, vazia, {});
        if (pMostrarMsg)
            core::Msg_Erro("Não foi possível recuperar a data do movimento,\r\nO dia fiscal pode não estar aberto!",
                           core::cCaixaPadrao);
        return false;
    }
    if (vEcf_Codigo <= 0) {
        RegistroBuscar(QryAcEcfDia, vSqlAcEcfDia, vazia, {});
        if (pMostrarMsg)
            core::Msg_Erro("Houve Falha ao recuperar informações de sua impressoa,\r\nVerifique a impressora e entre "
                           "novamente no sistema!",
                           core::cCaixaPadrao);
        return false;
    }
    const core::TSqlParametros chave = {{"CODIGO", vEcf_Codigo}, {"DATAMOV", TValor::Data(dia)}};
    const std::string condicoes = " and CODIGO = :CODIGO and DATAMOV = :DATAMOV";
    const auto achar = [&] { return RegistroBuscar(QryAcEcfDia, vSqlAcEcfDia, condicoes, chave); };
    if (!achar())
        return false;
    if (!QryAcEcfDia.Eof())
        return true;
    // A new day starts with zero totals; AcEcfDia_ReducaoZGravar fills in the real ones when the
    // day is closed.
    core::TSqlParametros novo = chave;
    novo.push_back({"COD_USR", shell::vCodUsr});
    if (!RegistroGravar("insert into AC_ECF_DIA (CODIGO, DATAMOV, COD_USR, VENDABRUTADIARIA, GT_FIN) "
                        "values (:CODIGO, :DATAMOV, :COD_USR, 0, 0)",
                        novo, [&] { return achar() && !QryAcEcfDia.Eof(); }))
        return false;
    return achar() && !QryAcEcfDia.Eof();
}

bool TDmEcf::AcEcfDiaDetalhe_Abrir(TDateTime pData)
{
    if (!Fiscal_PafEcfHomologado())
        return false;
    return RegistroBuscar(QryAcEcfDiaDetalhe, vSqlAcEcfDiaDetalhe, " and CODIGO = :CODIGO and DATAMOV = :DATAMOV",
                          {{"CODIGO", vEcf_Codigo}, {"DATAMOV", TValor::Data(core::Data_SoData(pData))}});
}

bool TDmEcf::AcEcfDia_ReducaoZGravar(TForm* pForm, const std::string& pCRZ, const std::string& pCOO,
                                     Currency pGTFinal, Currency pVendaBruta, const std::string& pCRO,
                                     TDateTime pHoraZ, TDateTime pDataZ, TDateTime pDataMovimento)
{
    if (!AcEcfDia_Abrir(false, pDataMovimento))
        return false;
    const auto vazio = [&](const char* campo) { return Trim(QryAcEcfDia.FieldByName(campo).AsString()).empty(); };
    // One filled field among the three is enough to take the day as closed; its values then stay,
    // and true means that nothing was left to do.
    if (!(vazio("CRZ") && vazio("COO") && vazio("CRO")))
        return true;
    const TDateTime dia = core::Data_SoData(pDataMovimento);
    const core::TSqlParametros valores = {{"CODIGO", vEcf_Codigo},
                                          {"DATAMOV", TValor::Data(dia)},
                                          {"DATARED_Z", TValor::Data(pDataZ)},
                                          {"HORARED_Z", TValor::Data(pHoraZ)},
                                          {"CRZ", pCRZ},
                                          {"COO", pCOO},
                                          {"CRO", pCRO},
                                          {"VENDABRUTADIARIA", pVendaBruta},
                                          {"GT_FIN", pGTFinal},
                                          {"COD_USR", shell::vCodUsr}};
    // The emptiness is checked again in the statement: a day another station closed meanwhile keeps its values.
    const std::string sql =
        "update AC_ECF_DIA set DATARED_Z = :DATARED_Z, HORARED_Z = :HORARED_Z, CRZ = :CRZ, COO = :COO, CRO = :CRO, "
        "VENDABRUTADIARIA = :VENDABRUTADIARIA, GT_FIN = :GT_FIN, COD_USR = :COD_USR "
        "where CODIGO = :CODIGO and DATAMOV = :DATAMOV and coalesce(CRZ, '') = '' and coalesce(COO, '') = '' "
        "and coalesce(CRO, '') = ''";
    const auto gravado = [&] {
        return RegistroBuscar(QryAcEcfDia, vSqlAcEcfDia, " and CODIGO = :CODIGO and DATAMOV = :DATAMOV and CRZ = :CRZ",
                              {{"CODIGO", vEcf_Codigo}, {"DATAMOV", TValor::Data(dia)}, {"CRZ", pCRZ}}) &&
               !QryAcEcfDia.Eof();
    };
    if (!RegistroGravar(sql, valores, gravado))
        return false;
    AcEcfDia_Abrir(false, dia);
    // Its answer does not count here: the day is committed by now.
    AcEcfDiaDetalhe_Gravar(pForm, pCRZ, dia);
    return true;
}

bool TDmEcf::AcEcfDiaDetalhe_Gravar(TForm* pForm, const std::string& pCRZ, TDateTime pDataMovimento)
{
    if (!Fiscal_PafEcfHomologado())
        return true;
    const TDateTime dia = core::Data_SoData(pDataMovimento);
    AcEcfDiaDetalhe_Abrir(dia);
    // The totalizers in memory belong to the reduction vEcf_UltimaZ_CRZ. For another number they
    // are read from the printer again first.
    if (pCRZ != vEcf_UltimaZ_CRZ) {
        int r = Ecf_DadosUltimaReducao(pForm);
        if (r == 1 && Ecf_VendaBruta(pForm) != 1)
            return false;
        if (r != 1) {
            Ecf_RetornoTexto(pForm, true);
            return false;
        }
    }
    for (int i = 0; i < cEcf_UltimaZ_MaxTotalizadores; ++i) {
        const TEcf_Totalizador& t = vEcf_UltimaZ_Totalizadores.Itens[i];
        if (Trim(t.Valor).empty())
            continue;
        // A numeric code of 1 or more gets the prefix 00T, so "1800" becomes "00T1800". The names
        // for the places 16, 17 and 18 are filled with blanks to the same seven characters.
        // Anything else keeps the printer's code.
        std::string codigo = t.Codigo;
        if (StrToIntDef(Trim(t.Codigo), 0) >= 1)
            codigo = "00T" + t.Codigo;
        else if (i == 16)
            codigo = "In     ";
        else if (i == 17)
            codigo = "Fn     ";
        else if (i == 18)
            codigo = "Nn     ";
        const core::TSqlParametros linha = {{"CODIGO", vEcf_Codigo},
                                            {"DATAMOV", TValor::Data(dia)},
                                            {"TOTALIZADORPARCIAL", codigo},
                                            {"VALORACUMULADO", DeCentavos(t.Valor)},
                                            {"COD_USR", shell::vCodUsr}};
        const auto existe = [&] {
            return RegistroBuscar(QryAcEcfDiaDetalhe, vSqlAcEcfDiaDetalhe,
                                  " and CODIGO = :CODIGO and DATAMOV = :DATAMOV and TOTALIZADORPARCIAL = :TOTALIZADOR",
                                  {{"CODIGO", vEcf_Codigo}, {"DATAMOV", TValor::Data(dia)}, {"TOTALIZADOR", codigo}}) &&
                   !QryAcEcfDiaDetalhe.Eof();
        };
        // A totalizer recorded already stays as it is.
        if (!RegistroGravar("insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL, VALORACUMULADO, "
                            "COD_USR) select :CODIGO, :DATAMOV, :TOTALIZADORPARCIAL, :VALORACUMULADO, :COD_USR "
                            "from RDB$DATABASE where not exists (select 1 from AC_ECF_DIA_DETALHE d where "
                            "d.CODIGO = :CODIGO and d.DATAMOV = :DATAMOV and d.TOTALIZADORPARCIAL = :TOTALIZADORPARCIAL)",
                            linha, existe))
            return false;
    }
    AcEcfDiaDetalhe_Abrir(dia);
    return true;
}

namespace {

// The denomination of a document of an order by the kind the caller passes.
std::string Pedi01Denominacao(const std::string& pTipoDocumento)
{
    if (pTipoDocumento == "+" || pTipoDocumento == "-")
        return "CN";
    if (pTipoDocumento == "=")
        return "RG";
    if (pTipoDocumento == "1")
        return "RV";
    return "";
}

} // namespace

bool TDmEcf::AcEcfPedi01_Gravar(const std::string& pPedido, const std::string& pTipoDocumento,
                                const std::string& pCOO, bool pInserir, Currency pValorTotal, TDateTime pDataHora,
                                const std::string& pGNF, const std::string& pCCF)
{
    // True here means that there is nothing to record, so a caller cannot tell it from a saved
    // row.
    if (!Fiscal_PafEcfHomologado())
        return true;
    const std::string condicoes =
        " and CODIGO_ECF = :CODIGO_ECF and PEDIDO = :PEDIDO and COO = :COO and CCF = :CCF and GNF = :GNF";
    const core::TSqlParametros chave = {
        {"CODIGO_ECF", vEcf_Codigo}, {"PEDIDO", pPedido}, {"COO", pCOO}, {"CCF", pCCF}, {"GNF", pGNF}};
    // The five columns together identify a document, so one order can have several rows, one for
    // each different combination of COO, CCF and GNF.
    const auto achar = [&] { return RegistroBuscar(QryAcEcfPedi01, vSqlAcEcfPedi01, condicoes, chave); };
    if (!achar())
        return false;
    // With pInserir false this is a search: true also comes back when no row was found, and the
    // caller looks at QryAcEcfPedi01. An existing row is not changed.
    if (!pInserir || !QryAcEcfPedi01.Eof())
        return true;
    core::TSqlParametros novo = chave;
    novo.insert(novo.end(), {{"COD_USR", shell::vCodUsr},
                             {"VALORTOTAL", pValorTotal},
                             {"DENOMINACAO", Pedi01Denominacao(pTipoDocumento)},
                             {"DATA", TValor::Data(pDataHora)}});
    // A row starts with CANCELADO 'N'; DbAcEcfPedi01_CancelarRegistros turns it into 'S' later.
    if (!RegistroGravar("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COD_USR, COO, CCF, GNF, VALORTOTAL, CANCELADO, "
                        "DENOMINACAO, DATA) values (:PEDIDO, :CODIGO_ECF, :COD_USR, :COO, :CCF, :GNF, :VALORTOTAL, "
                        "'N', :DENOMINACAO, :DATA)",
                        novo, [&] { return achar() && !QryAcEcfPedi01.Eof(); }))
        return false;
    return achar();
}

bool TDmEcf::AcEcfRece01_Gravar(const std::string& pPedido, const std::string& pParcela, const std::string& pCOO,
                                bool pInserir, TDateTime pDataHora, const std::string& pCDC, const std::string& pGRG,
                                const std::string& pGNF)
{
    if (!Fiscal_PafEcfHomologado())
        return true;
    // Same course as AcEcfPedi01_Gravar, with PARCELA, GRG and CDC in the key instead of CCF, so a
    // repeated call for the same instalment and document adds no second row.
    const std::string condicoes = " and CODIGO_ECF = :CODIGO_ECF and PEDIDO = :PEDIDO and PARCELA = :PARCELA and "
                                  "COO = :COO and GNF = :GNF and GRG = :GRG and CDC = :CDC";
    const core::TSqlParametros chave = {{"CODIGO_ECF", vEcf_Codigo}, {"PEDIDO", pPedido}, {"PARCELA", pParcela},
                                        {"COO", pCOO}, {"GNF", pGNF}, {"GRG", pGRG}, {"CDC", pCDC}};
    const auto achar = [&] { return RegistroBuscar(QryAcEcfRece01, vSqlAcEcfRece01, condicoes, chave); };
    if (!achar())
        return false;
    if (!pInserir || !QryAcEcfRece01.Eof())
        return true;
    core::TSqlParametros novo = chave;
    novo.insert(novo.end(), {{"COD_USR", shell::vCodUsr}, {"DATAHORA_EMISSAO", TValor::Data(pDataHora)}});
    if (!RegistroGravar("insert into AC_ECF_RECE01 (PEDIDO, PARCELA, CODIGO_ECF, COD_USR, COO, GNF, GRG, CDC, "
                        "DENOMINACAO, DATAHORA_EMISSAO) values (:PEDIDO, :PARCELA, :CODIGO_ECF, :COD_USR, :COO, :GNF, "
                        ":GRG, :CDC, 'CC', :DATAHORA_EMISSAO)",
                        novo, [&] { return achar() && !QryAcEcfRece01.Eof(); }))
        return false;
    return achar();
}

} // namespace fiscal
