#pragma once
// The kinds of job stability with their length (ESTABILIDADE) and the
// workers' qualifications (QUALIFICACAO); codes and limits are the tables'
// entries.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMEstabilidade : public fw::TnDMClientDataSet {};
class TnRuvDCEstabilidade : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};
class TnRuvDMQualificacao : public fw::TnDMClientDataSet {};
class TnRuvDCQualificacao : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEstabilidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstabilidade_U
