#pragma once
// The transaction lists of one status each (on demand, rescheduled,
// rejected, valid, substituted, pending registrations, sent, excluded,
// rejected as duplicates, rejected with intervention), each an eSocial
// class and its EFD-Reinf form, and the domestic/MEI form of the rejected
// list. The work areas open them by class name; their actions ask for no
// menu entry. The scheduled list is nRuvDMeSocialTransacao_U.
#include "nRuvDMTransacaoLista_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel {

const TnPerfilLista& PerfilSobDemanda();
const TnPerfilLista& PerfilReagendada();
const TnPerfilLista& PerfilRejeitada();
const TnPerfilLista& PerfilRejeitadaDomestico();
const TnPerfilLista& PerfilValidada();
const TnPerfilLista& PerfilSubstituida();
const TnPerfilLista& PerfilPendente();
const TnPerfilLista& PerfilEnviada();
const TnPerfilLista& PerfilExcluida();
const TnPerfilLista& PerfilRejeitadaDuplicidade();
const TnPerfilLista& PerfilRejeitadaIntervencao();

template <const TnPerfilLista& (*P)()>
class TnListaStatus : public TnRuvDMTransacaoLista {
 public:
  const TnPerfilLista& Perfil() const override { return P(); }
};

class TnRuvDMeSocialTransacaoSobDem : public TnListaStatus<PerfilSobDemanda> {};
class TnRuvDMeSocialTransacaoReagendada : public TnListaStatus<PerfilReagendada> {};
class TnRuvDMeSocialTransacaoRej : public TnListaStatus<PerfilRejeitada>, public IDMTransacao {
 public:
  int PegarEscrituracao() const override { return TnRuvDMTransacaoLista::PegarEscrituracao(); }
};
class TnRuvDMeSocialTransacaoVal : public TnListaStatus<PerfilValidada> {};
class TnRuvDMeSocialTransacaoSubst : public TnListaStatus<PerfilSubstituida> {};
class TnRuvDMeSocialTransacaoPendente : public TnListaStatus<PerfilPendente> {};
class TnRuvDMeSocialTransacaoEnv : public TnListaStatus<PerfilEnviada> {};
class TnRuvDMeSocialTransacaoExcluida : public TnListaStatus<PerfilExcluida> {};
class TnRuvDMeSocialTransacaoRejDupl : public TnListaStatus<PerfilRejeitadaDuplicidade> {};
class TnRuvDMeSocialTransacaoRejIntervencao : public TnListaStatus<PerfilRejeitadaIntervencao> {};

class TnRuvDMEFDReinfTransacaoSobDem : public TnListaReinf<TnRuvDMeSocialTransacaoSobDem> {};
class TnRuvDMEFDReinfTransacaoReagendada : public TnListaReinf<TnRuvDMeSocialTransacaoReagendada> {};
// On the desktop, also "Reenviar Consulta" of a lot's rejected query.
class TnRuvDMEFDReinfTransacaoRej : public TnListaReinf<TnRuvDMeSocialTransacaoRej> {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDMEFDReinfTransacaoVal : public TnListaReinf<TnRuvDMeSocialTransacaoVal> {};
class TnRuvDMEFDReinfTransacaoSubst : public TnListaReinf<TnRuvDMeSocialTransacaoSubst> {};
class TnRuvDMEFDReinfTransacaoPendente : public TnListaReinf<TnRuvDMeSocialTransacaoPendente> {};
// The government's answer read through the EFD-Reinf response codes.
class TnRuvDMEFDReinfTransacaoEnv : public TnListaReinf<TnRuvDMeSocialTransacaoEnv> {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};
class TnRuvDMEFDReinfTransacaoExcluida : public TnListaReinf<TnRuvDMeSocialTransacaoExcluida> {};
class TnRuvDMEFDReinfTransacaoRejDupl : public TnListaReinf<TnRuvDMeSocialTransacaoRejDupl> {};
class TnRuvDMEFDReinfTransacaoRejIntervencao : public TnListaReinf<TnRuvDMeSocialTransacaoRejIntervencao> {};

// Only "Reagendar"; no receipt, no tick, the whole grid read only.
class TnRuvDMDomesticoMeiTransacaoRej : public TnRuvDMeSocialTransacaoRej {
 public:
  int PegarEscrituracao() const override { return 3; }
  const TnPerfilLista& Perfil() const override { return PerfilRejeitadaDomestico(); }
};

// The facts of a list's class: category "01 Cadastros", order 131, no menu
// entry; eSocial and domestic/MEI lists for payroll, EFD-Reinf ones for
// payroll or fiscal, without rights control.
bool FolhaOuFiscal(const fw::TnModulos& rodando);
constexpr fw::TnFatosClasse FatosLista(std::string_view caption, bool reinf = false,
                                       fw::TnDireitoClasse direito = fw::TnDireitoClasse::Proprio) {
  return {.categoria = menu::kCadastros,
          .caption = caption,
          .ordem = 131,
          .direito = reinf ? fw::TnDireitoClasse::NaoControlado : direito,
          .modulo = reinf ? 0 : fw::kModuloFolha,
          .disponivel = reinf ? &FolhaOuFiscal : nullptr,
          .web = false,
          .tabela = "ESOCIALTRANSACAO",
          .criarMenu = false};
}

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoStatus_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoStatus_U
