/*
 * Resends pending fiscal documents from a background thread and stores what the authority answers.
 * Execute creates the resources, waits for the start time, then runs Ciclo with a pause after each
 * until tExit, and releases everything on the same thread. Ciclo gives the supplier download its
 * turn, counts the pending documents and lets Contingencia_Reenviar go through them. The steps of
 * a resend hand data on through fields of the thread's own service, such as vXml, vXmlDest and the
 * two pending counts, so their order matters. Terminate has to come before WaitFor or the
 * destructor, which otherwise wait for a loop that does not end.
 */
#include "acompanhamento/uThread_NFContigencia.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uDocumentoFiscal.h"
#include "nfe/uNFeConversoes.h"
#include "nfe/uNota01.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <cmath>
#include <mutex>

namespace acompanhamento {

namespace {

std::mutex vProgramaTrava;
TNFContigenciaPrograma vNFContigencia_Programa;
// A time of day as a fraction of a day, compared with the current time of day alone.
std::atomic<TDateTime> vProximaExecucao{0};

constexpr const char* cTitulo = "NFe/NFCe contingência";

// A full date and time, unlike vProximaExecucao, so it still works across midnight; 0 switches the
// bound off.
std::atomic<TDateTime> vProximaExecucaoLimite{0};

TDateTime Agora() { return Relogio::Atual().Agora(); }

} // namespace

void ProximaExecucao_Calcular(TDateTime pAgora)
{
    const TDateTime hora = core::Data_SoHora(pAgora);
    TDateTime intervalo;
    // 14:00 gives 14:20 and 23:40 gives 23:45. 23:57 gives 24:02, which no time of day reaches, so
    // the bound of 00:02 on the next day ends that wait. 23:59 gives 0, with the bound at
    // midnight.
    if (hora > EncodeTime(23, 58, 0, 0)) {
        vProximaExecucao = 0;
        intervalo = 1.0 - hora;
    } else {
        intervalo = hora > EncodeTime(23, 30, 0, 0) ? EncodeTime(0, 5, 0, 0) : EncodeTime(0, 20, 0, 0);
        // Past 24:00 when computed after 23:55: the bound below ends that wait.
        vProximaExecucao = hora + intervalo;
    }
    vProximaExecucaoLimite = pAgora + intervalo;
}

TDateTime ProximaExecucao_Limite() { return vProximaExecucaoLimite.load(); }

TDateTime ProximaExecucao() { return vProximaExecucao.load(); }

void NFContigencia_ProgramaDefinir(TNFContigenciaPrograma pPrograma)
{
    std::lock_guard<std::mutex> l(vProgramaTrava);
    vNFContigencia_Programa = std::move(pPrograma);
}

TNFContigenciaPrograma NFContigencia_Programa()
{
    // The caller gets a copy, so the callbacks run after the lock is released and may take their
    // time.
    std::lock_guard<std::mutex> l(vProgramaTrava);
    return vNFContigencia_Programa;
}

void ProximaExecucao_Definir(TDateTime pAgora)
{
    vProximaExecucao = core::Data_SoHora(pAgora);
    vProximaExecucaoLimite = 0;
}

// ---------------------------------------------------------------- the thread

TThread_NFContigencia::TThread_NFContigencia() : Thread_NFContigencia_Form(std::make_unique<nfe::TNFeServico>())
{
    if (nfe::TNFeServico* global = nfe::NFeServico())
        Thread_NFContigencia_Form->vCertVencido = global->vCertVencido;
    // The thread is only created here; Execute does not run until Resume starts it.
    m_thread.reset(QThread::create([this] { Execute(); }));
}

TThread_NFContigencia::~TThread_NFContigencia()
{
    // The wait has no time limit: Execute returns only after an exit was asked for.
    if (m_iniciada)
        m_thread->wait();
    // Does the releasing for a thread that was never started; after a finished Execute the
    // pointers are already empty and this changes nothing.
    Recursos_Liberar();
}

void TThread_NFContigencia::Resume()
{
    if (m_iniciada)
        return;
    m_iniciada = true;
    m_thread->start(QThread::IdlePriority);
}

void TThread_NFContigencia::Terminate()
{
    TThreadExecult estado = vThreadExecult.load();
    // A failed exchange reloads the state and tries again. If the thread goes from tPlay to tPause
    // in between, the second try turns tPause into tExit; tDestroy is left as it is.
    while (estado != tDestroy && !vThreadExecult.compare_exchange_weak(estado, tExit)) {
    }
}

void TThread_NFContigencia::WaitFor()
{
    if (m_iniciada)
        m_thread->wait();
}

bool TThread_NFContigencia::Esperar(int pPassos)
{
    for (int i = 0; i < pPassos; ++i) {
        if (Sair())
            return false;
        Relogio::Atual().Dormir(10);
    }
    return !Sair();
}

void TThread_NFContigencia::DistribuicaoChecar()
{
    const auto checar = NFContigencia_Programa().NFeDistribuicaoDFe_Checar;
    if (!checar)
        return;
    // Shared with the queued call, which may run after the thread is gone.
    auto feito = std::make_shared<std::atomic<bool>>(false);
    // Captures copies and not this object, for the same reason. The flag is set after the catch,
    // so a gate that throws still releases the waiting thread.
    NaTelaPrincipal([checar, feito] {
        try {
            checar();
        } catch (...) {
            // the form's own handler has reported it
        }
        *feito = true;
    });
    // The exit test matters when the user-interface thread is itself blocked in WaitFor: it could
    // not run the queued call, and both threads would wait for each other.
    while (!*feito && !Sair())
        Relogio::Atual().Dormir(10);
}

void TThread_NFContigencia::Progresso(bool pHabilita, const std::string& pTitulo, int pProgresso, int pQtMaxRegistro)
{
    if (const auto progresso = NFContigencia_Programa().InicializarBarrasdePrograsso)
        NaTelaPrincipal([=] { progresso(pHabilita, pTitulo, pProgresso, pQtMaxRegistro); });
}

void TThread_NFContigencia::Log(const std::string& pTexto)
{
    if (const auto log = NFContigencia_Programa().AddLog)
        NaTelaPrincipal([=] { log(pTexto, false); });
}

bool TThread_NFContigencia::Gravar(const std::function<bool(TIBCQuery&)>& pEscrita)
{
    core::TTransacaoEscopo t(*vConnection);
    // The commit is reached only when the transaction started and the write returned true. An
    // exception from the write passes through to the caller.
    if (!t.Iniciada() || !pEscrita(t.Query()))
        return false;
    return t.Confirmar();
}

void TThread_NFContigencia::Recursos_Criar()
{
    vTmpNFe = std::make_unique<nfe::TAcbr_NFe>(nullptr);
    if (MotorConexao* escritorio = NFContigencia_Programa().Conexao) {
        // When cloning fails the queries stay null; Ciclo and Contingencia_Reenviar test for that
        // before they touch the database.
        if (core::Sql_ConexaoClonar(*escritorio, vConnection) && vConnection) {
            core::Sql_QueryCriar(*vConnection, vTmpQryCons);
            core::Sql_QueryCriar(*vConnection, vTmpQryUpdate);
        }
    }
    // The global host's mark is set and cleared by the starting routines on the user-interface thread.
    Thread_NFContigencia_Form->vNF_Processando = true;
    vTmpLoja = shell::vCfg_LOJA;
    // The configuration is read through the clone, so it needs one, and it is skipped when the
    // certificate is marked expired.
    if (!Thread_NFContigencia_Form->vCertVencido && vConnection) {
        nfe::TNFeConexaoDaThread conexao(*vConnection);
        Thread_NFContigencia_Form->LerConfiguracao(*vTmpNFe->fACBrNFe, vTmpLoja, true, false, true, 3);
    }
}

void TThread_NFContigencia::Recursos_Liberar()
{
    if (Thread_NFContigencia_Form)
        Thread_NFContigencia_Form->vNF_Processando = false;
    if (vTmpNFe && vTmpNFe->fACBrNFe)
        vTmpNFe->fACBrNFe->DANFE = nullptr;
    vTmpNFe.reset();
    // The queries go before the connection they were created on.
    vTmpQryCons.reset();
    vTmpQryUpdate.reset();
    if (vConnection) {
        try {
            core::Sql_ConexaoFechar(*vConnection);
        } catch (const std::exception&) {
            // a link already gone has nothing left to close
        }
        vConnection.reset();
    }
    // Comes last: Sair looks for tExit alone, so a loop still running would no longer see the
    // request to end.
    vThreadExecult = tDestroy;
}

void TThread_NFContigencia::Execute()
{
    // Without its clone (the database out of reach) the thread still cycles and ends when asked; nothing resends.
    try {
        Recursos_Criar();
    } catch (const std::exception& e) {
        Log(cTitulo + std::string(": ") + e.what());
    }
    // A next start from before midnight is not waited for after it.
    const TDateTime inicio = Agora();
    // With 23:50 stored and a start at 00:10, the wait would last almost a day; 00:10 is stored
    // instead and the loop below ends at its first check.
    if (vProximaExecucao.load() >= EncodeTime(23, 30, 0, 0) && core::Data_SoHora(inicio) <= EncodeTime(1, 0, 0, 0))
        ProximaExecucao_Definir(inicio);
    while (!Sair()) {
        const TDateTime agora = Agora();
        // Both values are read again on each turn, so a change made during the wait takes effect.
        const TDateTime limite = vProximaExecucaoLimite.load();
        if (core::Data_SoHora(agora) >= vProximaExecucao.load() || (limite > 0 && agora >= limite))
            break;
        Relogio::Atual().Dormir(10);
    }
    while (!Sair()) {
        // Whatever escapes a cycle is logged; the next one runs.
        try {
            Ciclo();
        } catch (const std::exception& e) {
            Log(cTitulo + std::string(": ") + e.what());
        } catch (...) {
            Log(cTitulo + std::string(": erro desconhecido"));
        }
        // The pause between cycles, shortened by a wake-up.
        m_acordar = false;
        int passo = 0;
        // 60000 steps of 10 ms make ten minutes. ProximaExecucao plays no part here; it only
        // delays the first cycle of a thread.
        while (passo < 60000 && !m_acordar && !Sair()) {
            Relogio::Atual().Dormir(10);
            ++passo;
        }
    }
    Recursos_Liberar();
}

void TThread_NFContigencia::Ciclo()
{
    // Comes before the test for the queries, so the download gets its turn even when the clone
    // could not be made.
    DistribuicaoChecar();
    if (!Esperar(1000))
        return;
    nfe::TNFeServico& host = *Thread_NFContigencia_Form;
    if (!vTmpQryCons)
        return;
    {
        nfe::TNFeConexaoDaThread conexao(*vConnection);
        // Called here for the two pending counts it leaves in the host; the list is closed again
        // because each pass opens its own.
        host.NF_ContigenciaExiste(*vTmpQryCons, true, shell::vCfg_Caixa_Num);
        vTmpQryCons->Close();
    }
    // The second pass takes up what the first left pending. Once both counts are down to zero, the
    // next start is worked out and the cycle ends.
    for (int passe = 0; passe < 2; ++passe) {
        if (Sair() || (host.vNF_ContigenciaQtNFCe <= 0 && host.vNF_ContigenciaQtNFe <= 0)) {
            ProximaExecucao_Calcular(Agora());
            return;
        }
        // Under tPause the cycles go on and the download keeps its turn, but nothing is resent.
        if (vThreadExecult.load() == tPlay)
            Contingencia_Reenviar();
    }
}

bool TThread_NFContigencia::Nota01_GravarAutorizada(const std::string& pPedido, const std::string& pNumero)
{
    nfe::TNFeServico& host = *Thread_NFContigencia_Form;
    const std::string xmlDest = host.vXmlDest;
    const std::string status = host.vXmlStatus;
    // Skips ten characters of date and a space, then takes eight, as in 14:05:09.
    const std::string hora = core::Data_TextoComHora(vHora).substr(11, 8);
    auto comando = [&] {
        core::TSqlComando c;
        c.Campo("Pedido", TValor(pPedido))
            .Campo("Numero", TValor(pNumero))
            .Campo("Data", TValor::Data(core::Data_SoData(vData)))
            .Campo("Hora", TValor(hora))
            .Campo("XmlDest", Trim(xmlDest).empty() ? TValor::Null() : TValor::Binario(xmlDest))
            .Campo("XmlStatus", TValor(status));
        return c;
    };
    // The row is matched by Pedido and Numero, so storing the same document again updates its row.
    if (Gravar([&](TIBCQuery& q) {
            return comando().Executar(q, core::TSqlOperacao::UpdateOrInsert, "Nota01", "Pedido, Numero");
        }))
        return true;
    // Not confirmed: the commit may have landed with its answer lost; the row says.
    TIBCQuery& q = *vTmpQryUpdate;
    // The hour is compared too, which tells this write from an earlier one with the same XML and
    // status.
    const bool gravada =
        core::Sql_Abrir(q, "select n.XmlDest, n.XmlStatus, n.Hora from Nota01 n where (n.Pedido=:PEDIDO) and (n.Numero=:NUMERO)",
                        {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)}}, true, true) &&
        !q.Eof() && q.FieldByName("XmlDest").AsString() == xmlDest &&
        q.FieldByName("XmlStatus").AsString() == status && Trim(q.FieldByName("Hora").AsString()) == hora;
    q.Close();
    return gravada;
}

void TThread_NFContigencia::Contingencia_Reenviar()
{
    if (!vConnection || !vTmpQryCons || !vTmpQryUpdate)
        return;
    nfe::TNFeServico& host = *Thread_NFContigencia_Form;
    TIBCQuery& lista = *vTmpQryCons;
    // A reference to the pointer itself, so the code below follows it if NF_Ini puts another
    // component there.
    nfe::TACBrNFe*& acbr = vTmpNFe->fACBrNFe;
    nfe::TNFeConexaoDaThread conexao(*vConnection);
    // Its destructor runs on each way out, exceptions included: progress is hidden, the loaded
    // documents are dropped and the list is closed. It is declared after conexao and therefore
    // destroyed before it.
    struct TFimDoPasse {
        TThread_NFContigencia& t;
        ~TFimDoPasse()
        {
            t.Progresso(false, cTitulo, 100, 100);
            if (t.vTmpNFe && t.vTmpNFe->fACBrNFe)
                t.vTmpNFe->fACBrNFe->NotasFiscais.Clear();
            if (t.vTmpQryCons)
                t.vTmpQryCons->Close();
        }
    } fim{*this};

    if ((host.vCertVencido || nfe::vCertNumSerie.empty()) && vThreadExecult.load() == tPlay) {
        TThreadExecult play = tPlay;
        // Exchanges only from tPlay, so a tExit written at this moment by the other thread is not
        // overwritten.
        vThreadExecult.compare_exchange_strong(play, tPause);
        return;
    }
    const int caixa = shell::vCfg_Caixa_Num;
    if (!host.NF_ContigenciaExiste(lista, true, caixa))
        return;
    if (lista.RecordCount() == 1) {
        // The sales screen may be sending it right now.
        Sleep(40000);
        // The list was read before the wait, so it is read again; a document sent in the meantime
        // is no longer in it.
        if (!host.NF_ContigenciaExiste(lista, true, caixa)) {
            Sleep(10000);
            return;
        }
    }
    const int total = lista.RecordCount();
    int linha = 0;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        ++linha;
        Sleep(100);
        Progresso(true, cTitulo, linha, total);
        // A pause holds the pass at the current document until the state is tPlay again or an exit
        // is asked for.
        while (!Sair() && vThreadExecult.load() != tPlay)
            Relogio::Atual().Dormir(10);
        if (Sair())
            return;

        const std::string pedido = lista.FieldByName("pedido").AsString();
        const std::string numero = lista.FieldByName("numero").AsString();
        const std::string modelo = Trim(lista.FieldByName("pedidoimp").AsString());
        const std::string xml = lista.FieldByName("xml").AsBytes();
        const auto EnvNotaEnvia = NFContigencia_Programa().EnvNotaEnvia;
        // The gate can hold back a single order, which is then passed over; with no gate set,
        // every order goes on.
        if (EnvNotaEnvia && !EnvNotaEnvia(pedido))
            continue;
        const bool nfce = modelo == "65";
        auto descontar = [&] {
            int& qt = nfce ? host.vNF_ContigenciaQtNFCe : host.vNF_ContigenciaQtNFe;
            // Keeps the count from going below zero when the list holds more documents than were
            // counted.
            if (qt > 0)
                --qt;
        };
        vData = Date();
        // One stamp for each document, used for the signed XML and the authorised row, and
        // compared again when that row is read back.
        vHora = core::Data_SoHora(Agora());

        nfe::TACBrNFeDANFE* danfe = vTmpNFe->fDANFe;
        nfe::TACBrPosPrinter* printer = vTmpNFe->fPrinter;
        nfe::TACBrNFeDANFE* danfeNFCe = vTmpNFe->fDanfeNFCe;
        nfe::TACBrNFeDANFE* forte = vTmpNFe->fDanfeNFCeForte;
        if (!host.NF_Ini(nullptr, acbr, danfe, printer, danfeNFCe, forte, vTmpLoja, nfce ? nfe::docNFCe : nfe::docNFe,
                         true, true))
            return;
        // Put back just before sending, whatever the steps in between leave in the configuration.
        const std::string versao = acbr->Configuracoes.Geral.VersaoDF;

        // Authorised (or cancelled) at the authority already, or out of its reach: stored, nothing sent.
        bool resolvida = false;
        {
            core::TTransacaoEscopo t(*vConnection);
            if (!t.Iniciada())
                return;
            resolvida = host.NF_CancelaResolver(nullptr, *acbr, t.Query(), pedido, numero, "", xml, false, false);
            // The outcome is used only once its transaction is committed; a failed commit ends the
            // pass with the count unchanged.
            if (!t.Confirmar())
                return;
        }
        if (resolvida || host.vNF_Consulta_Autorizado) {
            descontar();
            continue;
        }

        auto& notas = acbr->NotasFiscais;
        try {
            // Emptied first, so that notas[0] below is this document and not the previous one. XML
            // that does not load costs only this document its turn.
            notas.Clear();
            notas.LoadFromString(xml);
        } catch (const std::exception& e) {
            Log(cTitulo + std::string(": ") + e.what());
            continue;
        }
        host.vXml = xml;
        bool consultada = false;
        if (!Gravar([&](TIBCQuery& q) {
                consultada = host.NF_Consulta(*acbr, q, pedido, false);
                // Returns true whatever the consultation says, which keeps two failures apart: a
                // failed transaction ends the pass, while consultada being false skips only this
                // document.
                return true;
            }))
            return;
        if (!consultada)
            continue;
        // Off line the document and its DANFCe are with the customer already: it goes as it was signed.
        if (notas[0].NFe.ide.tpEmis != dfe::teOffLine) {
            if (!host.NF_XmlCorrigir(nullptr, *acbr, pedido, false, vTmpQryUpdate.get()))
                continue;
            try {
                // The signature covers the generated XML, so generating has to come first.
                notas.GerarNFe();
                notas.Assinar();
            } catch (const std::exception& e) {
                Log(cTitulo + std::string(": ") + e.what());
                continue;
            }
            host.vXml = notas[0].XMLAssinado;
            const std::string assinado = host.vXml;
            try {
                // The signed text is stored before it is sent, and nothing goes out when that
                // fails. If the answer is lost, the database still holds exactly what was sent.
                if (!Gravar([&](TIBCQuery& q) {
                        return nfe::Nota01_SalvarXml(q, pedido, numero, "", "", assinado, vHora, core::Data_SoData(vData),
                                                     modelo);
                    }))
                    return;
            } catch (const std::exception& e) {
                Log(cTitulo + std::string(": ") + e.what());
                return;
            }
        }
        acbr->Configuracoes.Geral.VersaoDF = versao;

        int lote = 1;
        try {
            // "000123" gives batch 123; text that is not a number, or one too large for an int,
            // gives batch 1.
            lote = std::stoi(Trim(host.vNumNota));
        } catch (const std::exception&) {
            lote = 1;
        }
        const std::string enviado = host.vXml;
        // Emptied so that what is found there afterwards comes from this send and not from the
        // previous document.
        host.vXmlDest.clear();
        try {
            nfe::TDocumentoFiscal(*vConnection, {vTmpLoja, pedido}, *acbr).Enviar(std::to_string(lote), true);
        } catch (const std::exception& e) {
            host.vNumNota = std::to_string(notas[0].NFe.ide.nNF);
            host.vModelo = nfe::NFeConv_ModeloDFParaTexto(notas[0].NFe.ide.modelo);
            // With no answer to read, the failure is recorded under status -1 with the exception's
            // text, and number and model are taken from the loaded document.
            host.vXmlCStat = -1;
            host.vXmlXMotivo = e.what();
            try {
                if (!Gravar([&](TIBCQuery& q) { return host.Xml_DbNota01Status_AtualizarQ(q, pedido); }))
                    return;
            } catch (const std::exception&) {
                return;
            }
            continue;
        }
        if (!host.Xml_RecuperaCampos(*acbr))
            continue;
        // Status 100 is the authority's authorisation. Other answers take this branch, which
        // leaves the pending count as it is, so a second pass can still run.
        if (host.vXmlDest.find("<cStat>100</cStat>") == std::string::npos) {
            // The authority's answer joins the document's history before it is asked about the document again.
            if (host.Xml_DbNota01Status_PodeAtualizar() &&
                !Gravar([&](TIBCQuery& q) { return host.Xml_DbNota01Status_AtualizarQ(q, pedido); }))
                return;
            // A refusal returns no document: the one sent is what the authority is asked about.
            const std::string origem = host.vXmlDest.empty() ? enviado : host.vXmlDest;
            core::TTransacaoEscopo t(*vConnection);
            if (t.Iniciada()) {
                // The result is not used here; the next reading of the list shows whether the
                // document is still pending.
                host.NF_CancelaResolver(nullptr, *acbr, t.Query(), pedido, numero, "", origem, false, false);
                t.Confirmar();
            }
            continue;
        }
        if (!Nota01_GravarAutorizada(pedido, numero))
            return;
        // Counted off only after the authorised row is known to be stored.
        descontar();
    }
}

} // namespace acompanhamento
