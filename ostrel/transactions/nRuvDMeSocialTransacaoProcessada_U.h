#pragma once
// The lists of transactions the government answered or that left the
// normal flow: processed events (lots aside), events whose sending ended in
// an unknown server error, and events deleted before they were processed,
// each an eSocial class and its EFD-Reinf form, the processed and deleted
// ones a domestic/MEI form too. From the processed lists the person
// generates an event's exclusion or rectification; from the error and
// deleted lists, the rescheduling. The server-error lists appear in the
// menu and build the same screen in either front end; the others ask for
// no menu entry.
#include "nRuvDMeSocialTransacaoStatus_U.h"

namespace ostrel {

const TnPerfilLista& PerfilProcessada();
const TnPerfilLista& PerfilProcessadaDomestico();
const TnPerfilLista& PerfilProcessadaComAdvertencia();
const TnPerfilLista& PerfilErroDesconhecidoServidor();
const TnPerfilLista& PerfilExcluidaNaoProcessada();

class TnRuvDMeSocialTransacaoProcessada : public TnListaStatus<PerfilProcessada>, public IDMTransacao {
 public:
  int PegarEscrituracao() const override { return TnRuvDMTransacaoLista::PegarEscrituracao(); }
};
// The current row's periodic event excluded through its R-9000, once the
// person confirms.
class TnRuvDMEFDReinfTransacaoProcessada : public TnListaReinf<TnRuvDMeSocialTransacaoProcessada> {
 protected:
  void GerarExclusaoEvento() override;
};
// No button, no tick, the whole grid read only.
class TnRuvDMDomesticoMeiTransacaoProcessada : public TnRuvDMeSocialTransacaoProcessada {
 public:
  int PegarEscrituracao() const override { return 3; }
  const TnPerfilLista& Perfil() const override { return PerfilProcessadaDomestico(); }
};

// The exclusion prepares the S-3000 of the ticked rows (else of the current
// one) once the person confirms the events named.
class TnRuvDMeSocialTransacaoProcessadaComAdvert : public TnListaStatus<PerfilProcessadaComAdvertencia> {
 protected:
  void GerarExclusaoEvento() override;
};

// A lot row is not rescheduled from here.
class TnRuvDMeSocialTransacaoErroDesconhecidoServidor : public TnListaStatus<PerfilErroDesconhecidoServidor> {
 protected:
  void Reagendar() override;
};
class TnRuvDMEFDReinfTransacaoErroDesconhecidoServidor
    : public TnListaReinf<TnRuvDMeSocialTransacaoErroDesconhecidoServidor> {};

class TnRuvDMeSocialTransacaoExcluidaNaoProc : public TnListaStatus<PerfilExcluidaNaoProcessada> {};
class TnRuvDMEFDReinfTransacaoExcluidaNaoProc : public TnListaReinf<TnRuvDMeSocialTransacaoExcluidaNaoProc> {};
class TnRuvDMDomesticoMeiTransacaoExcluidaNaoProc : public TnRuvDMeSocialTransacaoExcluidaNaoProc {
 public:
  int PegarEscrituracao() const override { return 3; }
};

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoProcessada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoProcessada_U
