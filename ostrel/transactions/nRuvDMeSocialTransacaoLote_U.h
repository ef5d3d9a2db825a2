#pragma once
// The lot lists: the lots generated and under way (valid or sent), the
// processed lots, and the transactions whose sending failed for lack of
// communication (lots and events alike), each an eSocial class and its
// EFD-Reinf form. Read only: the person ticks, sorts and extracts the XML
// sent and returned. The generated and processed lots ask for no menu
// entry (the work areas open them by class name); the communication
// failures appear in the menu and build the same screen in either front end.
#include "nRuvDMeSocialTransacaoStatus_U.h"

namespace ostrel {

const TnPerfilLista& PerfilLoteGerado();
const TnPerfilLista& PerfilLoteProcessado();
const TnPerfilLista& PerfilLoteFalhaComunicacao();

class TnRuvDMeSocialTransacaoLote : public TnListaStatus<PerfilLoteGerado> {};
class TnRuvDMeSocialTransacaoLoteProcessado : public TnListaStatus<PerfilLoteProcessado> {};
class TnRuvDMeSocialTransacaoLoteFalhaComunicacao : public TnListaStatus<PerfilLoteFalhaComunicacao> {};

class TnRuvDMEFDReinfTransacaoLote : public TnListaReinf<TnRuvDMeSocialTransacaoLote> {};
class TnRuvDMEFDReinfTransacaoLoteProcessado : public TnListaReinf<TnRuvDMeSocialTransacaoLoteProcessado> {};
class TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao : public TnListaReinf<TnRuvDMeSocialTransacaoLoteFalhaComunicacao> {
};

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoLote_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoLote_U
