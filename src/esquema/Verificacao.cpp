#include "esquema/Verificacao.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <memory>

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

Verificacao Banco_Verificar(const std::string& banco, const Credenciais& cred)
{
    IMaster* master = fb_get_master_interface();
    IUtil* util = master->getUtilInterface();
    std::unique_ptr<IStatus, void (*)(IStatus*)> status(master->getStatus(), [](IStatus* s) { s->dispose(); });
    CheckStatusWrapper st(status.get());
    Verificacao v;
    auto falhou = [&]() {
        if (!(st.getState() & IStatus::STATE_ERRORS))
            return false;
        v.relato = TextoDoStatus(util, &st);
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

    IXpbBuilder* inicio = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    inicio->insertTag(&st, isc_action_svc_repair);
    inicio->insertString(&st, isc_spb_dbname, caminho.c_str());
    inicio->insertInt(&st, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
    svc->start(&st, inicio->getBufferLength(&st), inicio->getBuffer(&st));
    inicio->dispose();
    // The service runs while its output is read; what it found comes back as the failure of a read.
    std::string saida;
    while (!falhou()) {
        const unsigned char pedido[] = {isc_info_svc_line};
        unsigned char resposta[4096];
        svc->query(&st, 0, nullptr, sizeof pedido, pedido, sizeof resposta, resposta);
        if (falhou())
            break;
        if (resposta[0] != isc_info_svc_line) {
            v.relato = "the service manager gave no validation result";
            break;
        }
        const auto tamanho = static_cast<unsigned>(isc_portable_integer(resposta + 1, 2));
        if (tamanho == 0) {
            v.integro = true;
            break;
        }
        saida.append(reinterpret_cast<const char*>(resposta + 3), std::min<unsigned>(tamanho, sizeof resposta - 3));
        saida += '\n';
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
