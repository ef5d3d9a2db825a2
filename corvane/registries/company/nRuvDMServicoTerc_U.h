#pragma once
// The services third parties are paid for (SERVICOTERC): the kind of pay
// item, the GPS origin and the eSocial rubric and incidences. Services 13000
// to 13999 are the user's; the others are the system's, and 9050 and 9064 to
// 9069 cannot even be changed.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr int kServicoUsuarioDe = 13000;
inline constexpr int kServicoUsuarioAte = 13999;

inline constexpr const char* kMsgTipoEventoServico = "Tipo do evento deve ser Provento ou Desconto ";
inline constexpr const char* kMsgIncluirServicoDe = "Para incluír o código do serviço deve ser de ";
inline constexpr const char* kMsgIncidenciaCPDescontinuada =
    "As incidências tributárias da Previdência Social 23,24 e/ou 61 foram descontinuadas, revise.";
inline constexpr const char* kMsgExcluirServicoSistema =
    "Exclusão somente é permitida para serviços com código superior a 13000.";

bool EhServicoDoUsuario(int codigoServico);
// 9050 and 9064 to 9069: shown, never changed.
bool EhServicoSomenteLeitura(int codigoServico);
// The social-security incidences the simplified eSocial layout dropped.
bool EhIncidenciaCPDescontinuada(int incidencia);

class TnRuvDMServicoTerc : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;

 private:
  int CodigoDaLinha() const;
  void ConfigurarCodigo();
  void SomenteLeitura(bool somenteLeitura);
  void ChecarConfigurarCampoVsOrigemGPS();
};

}  // namespace corvane

namespace nRuvDMServicoTerc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoTerc_U
