#pragma once
// The services each establishment offers, with their fiscal operation code
// (SERVICOESTAB), and the lookup of the notes and processes in the
// acquisition of rural production (PROCESSOAQUISICAORURAL).
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMServicoEstab : public TnDMDaEmpresa {};

class TnRuvDCServicoEstab : public TnDMConsultaDaEmpresa {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCProcessoAquisicaoRural : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMServicoEstab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoEstab_U
