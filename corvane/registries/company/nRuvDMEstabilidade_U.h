#pragma once
// The kinds of job stability with their length (ESTABILIDADE) and the
// workers' qualifications (QUALIFICACAO); codes and limits are the tables'
// entries.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

class TnRuvDMEstabilidade : public TnDMClientDataSet {};
class TnRuvDCEstabilidade : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};
class TnRuvDMQualificacao : public TnDMClientDataSet {};
class TnRuvDCQualificacao : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEstabilidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstabilidade_U
