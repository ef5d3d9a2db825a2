#pragma once
// Services whose taxation a judicial or administrative process changes for a
// third party (SERVICOPROCESSO), by period, with their percentages per
// service (SERVICOPROCESSODET). A new period closes the open one before it
// and starts with the default percentages.
#include "nRuvDMDaEmpresa_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"

namespace corvane {

inline constexpr const char* kMsgIndicativoMateriaProcesso =
    "Os processos que alteram \"Tributação dos Serviços\" somente serão aceitos pelo eSocial se o Indicativo da "
    "Matéria for igual \"1-Exclusivamente tributária ou tributária e FGTS\". Revise.";

class TnRuvDMServicoProcesso : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;

 private:
  void AvisarIndicativoMateria();
  bool periodoNovo_ = false;  // a period was inserted by the apply running
};

class TnRuvDCServicoProcesso : public TnDMConsultaDaEmpresa {};
class TnRuvDMServicoProcessoDet : public TnDMDaEmpresa {};
class TnRuvDCServicoProcessoDet : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMServicoProcesso_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoProcesso_U
