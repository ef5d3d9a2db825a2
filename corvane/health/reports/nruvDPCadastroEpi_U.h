#pragma once
// Copies chosen protective equipment of one company (pCodigoEmpresaOrigem,
// the codes pCodigoEPI) to others: the companies typed (pCodigoEmpresaDestino),
// else those of a processing group (pCodigoGrupoProcessamento, offered only
// while no company is typed), else the active company. A company that
// already has a code keeps its row; the copy is one transaction, so a
// failure leaves every company as it was, and the message tree says so.
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgProcessoIniciadoEpi = "Processo Iniciado...";
inline constexpr const char* kMsgRegistrosLidosEpi = "Quantidade de Registros Lidos: ";
inline constexpr const char* kMsgRegistrosInseridosEpi = "Quantidade de Registros Inseridos: ";
inline constexpr const char* kMsgProcessoFinalizadoEpi = "Processo Finalizado com Sucesso!";
inline constexpr const char* kMsgCopiaEpiDesfeita = "Nenhum registro foi inserido: ";

class TnRuvDPCadastroEpi : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;

 protected:
  void CriarParametros() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void Executar() override;

 private:
  // The interval text of the target companies.
  std::string EmpresasDestino() const;
  // The rows inserted.
  int CopiarEpis(int& lidos);
};

}  // namespace corvane

namespace nruvDPCadastroEpi_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPCadastroEpi_U
