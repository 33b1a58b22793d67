#include "esquema/Verificacao.h"
#include "plataforma/sistema/Relogio.h"
#include <cerrno>
#include <firebird/Interface.h>
#include <ibase.h>
#include <chrono>
#include <memory>
#include <vector>

namespace esquema {

namespace {

using namespace Firebird;

std::string TextoDoStatus(IUtil* util, IStatus* st)
{
    char texto[2048];
    util->formatStatus(texto, sizeof texto, st);
    return texto;
}

// The service manager's name and the database's own path on its machine.
std::pair<std::string, std::string> Partes(const std::string& banco)
{
    if (!Banco_NoServidor(banco))
        return {"service_mgr", banco};
    const auto p = banco.find(':');
    return {banco.substr(0, p) + ":service_mgr", banco.substr(p + 1)};
}

} // namespace

std::string Verificacao_MotivoNaoVerificado(const intptr_t* v)
{
    bool abrir = false;
    for (; v && *v != isc_arg_end; v += v[0] == isc_arg_cstring ? 3 : 2) {
        const intptr_t tipo = v[0], valor = v[1];
        if (tipo == isc_arg_unix && abrir) {
            if (valor == ENOENT || valor == ENOTDIR)
                return "the file does not exist";
            if (valor == EACCES || valor == EPERM)
                return "no permission to open the file";
            return "the file cannot be opened";
        }
        if (tipo != isc_arg_gds)
            continue;
        switch (valor) {
        case isc_io_open_err:
            abrir = true;  // the reason follows as the system's error number
            break;
        case isc_no_priv:
            return "no permission to write the file (the check needs read-write access)";
        case isc_already_opened:
        case isc_obj_in_use:
        case isc_lock_timeout:
        case isc_shutdown:
        case isc_att_shutdown:
            return "it is in use by another program";
        case isc_network_error:
        case isc_net_connect_err:
        case isc_net_lookup_err:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_conn_lost:
        case isc_lost_db_connection:
        case isc_connect_reject:
        case isc_net_server_shutdown:
            return "the server cannot be reached";
        case isc_login:
            return "the server refused the user name or password";
        case isc_wrong_ods:
            return "it was made by another version of the engine";
        case isc_lock_dir_access:
        case isc_no_lock_mgr:
        case isc_lockmanerr:
            return "the engine's lock folder cannot be used";
        default:
            break;
        }
    }
    return abrir ? "the file cannot be opened" : "";
}

Verificacao Banco_Verificar(const std::string& banco, const Credenciais& cred, const int parado)
{
    IMaster* master = fb_get_master_interface();
    IUtil* util = master->getUtilInterface();
    std::unique_ptr<IStatus, void (*)(IStatus*)> status(master->getStatus(), [](IStatus* s) { s->dispose(); });
    CheckStatusWrapper st(status.get());
    Verificacao v;
    // Until the service manager answers, nothing of the file was looked at: any failure then is "not checked".
    bool conectado = false;
    auto falhou = [&]() {
        if (!(st.getState() & IStatus::STATE_ERRORS))
            return false;
        v.relato = TextoDoStatus(util, &st);
        v.motivo = Verificacao_MotivoNaoVerificado(st.getErrors());
        if (v.motivo.empty() && !conectado)
            v.motivo = "the service manager refused the check";
        v.resultado = v.motivo.empty() ? TResultadoVerificacao::Danificado : TResultadoVerificacao::NaoVerificado;
        return true;
    };
    const auto [servico, caminho] = Partes(banco);

    IXpbBuilder* spb = util->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    if (falhou())
        return v;
    spb->insertString(&st, isc_spb_user_name, cred.usuario.c_str());
    if (!cred.senha.empty())
        spb->insertString(&st, isc_spb_password, cred.senha.c_str());
    IService* svc = master->getDispatcher()->attachServiceManager(&st, servico.c_str(), spb->getBufferLength(&st),
                                                                   spb->getBuffer(&st));
    spb->dispose();
    if (falhou())
        return v;
    conectado = true;

    IXpbBuilder* inicio = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    inicio->insertTag(&st, isc_action_svc_repair);
    inicio->insertString(&st, isc_spb_dbname, caminho.c_str());
    // Without check_db the service mends what it finds (damaged records marked, lost pages freed), and a
    // second check then calls the file sound.
    inicio->insertInt(&st, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full | isc_spb_rpr_check_db);
    svc->start(&st, inicio->getBufferLength(&st), inicio->getBuffer(&st));
    inicio->dispose();
    // The service runs while its output is read; what it found comes back as the failure of a read.
    // With a stall limit each read waits at most that long for a line.
    std::vector<unsigned char> envio;
    if (parado > 0) {
        envio = {isc_info_svc_timeout, 4, 0};
        for (int i = 0; i < 4; ++i)
            envio.push_back(static_cast<unsigned char>(static_cast<unsigned>(parado) >> (8 * i)));
    }
    auto ultimaLinha = std::chrono::steady_clock::now();
    std::string saida;
    while (!falhou()) {
        const unsigned char pedido[] = {isc_info_svc_line};
        unsigned char resposta[4096];
        svc->query(&st, static_cast<unsigned>(envio.size()), envio.data(), sizeof pedido, pedido, sizeof resposta,
                   resposta);
        if (falhou())
            break;
        if (resposta[0] != isc_info_svc_line) {
            v.relato = "the service manager gave no validation result";
            v.motivo = "the service manager gave no answer";
            break;
        }
        const auto tamanho = std::min<unsigned>(static_cast<unsigned>(isc_portable_integer(resposta + 1, 2)),
                                                sizeof resposta - 4);
        // After the line: whether the wait ran out, or nothing was there yet, with the service still running.
        const unsigned char depois = resposta[3 + tamanho];
        const bool rodando = depois == isc_info_svc_timeout || depois == isc_info_data_not_ready;
        if (tamanho > 0) {
            saida.append(reinterpret_cast<const char*>(resposta + 3), tamanho);
            saida += '\n';
            ultimaLinha = std::chrono::steady_clock::now();
            continue;
        }
        if (!rodando) {
            v.resultado = TResultadoVerificacao::Integro;
            break;
        }
        if (parado > 0 && std::chrono::steady_clock::now() - ultimaLinha >= std::chrono::seconds(parado)) {
            v.resultado = TResultadoVerificacao::NaoVerificado;
            v.motivo = "the engine's validation on the server gave no answer for " + std::to_string(parado) +
                       " s; the database is probably damaged";
            v.relato = "The check was given up and the server's validation left to itself; if the server is only "
                       "slow, a longer stall limit lets it finish.";
            break;
        }
        if (depois == isc_info_data_not_ready)
            Sleep(100);
    }
    if (!v.relato.empty() && !saida.empty())
        v.relato = saida + v.relato;
    CheckStatusWrapper fim(status.get());
    status->init();
    svc->detach(&fim);
    if (fim.getState() & IStatus::STATE_ERRORS)
        svc->release();
    return v;
}

} // namespace esquema
