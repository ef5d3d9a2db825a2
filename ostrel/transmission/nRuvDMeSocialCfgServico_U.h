#pragma once
// "Configuração de Serviço do Monitor Transmissão de Eventos": the one row
// of ESOCIALCFGSERVICO (running or paused, the execution type, the parallel
// runs and the detail log), edited only: the row is neither inserted nor
// deleted. Its lookup twin and the work areas' twin of the registry (the
// same right, hashed on the registry's action). The field facts are the
// ESOCIALCFGSERVICO entries of schema/monitor.tbl; the save refuses an
// execution type other than the local utility, the only one built.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace ostrel {

inline constexpr const char* kMsgServicosIndisponiveis = "Serviços Local/Remoto indisponíveis no momento.";

class TnRuvDMeSocialCfgServico : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DepoisConfigurar() override;
  void ValidarDado() override;

 private:
  void ChecarDetalhamentoLog();
};

class TnRuvDCeSocialCfgServico : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDMeSocialCfgServicoAreaTrabalho : public TnRuvDMeSocialCfgServico {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace ostrel

namespace nRuvDMeSocialCfgServico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialCfgServico_U
