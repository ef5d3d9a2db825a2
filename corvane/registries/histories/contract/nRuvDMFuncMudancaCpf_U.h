#pragma once
// The history of a worker's CPF changes (FUNCMUDANCACPF): when the federal
// revenue replaces a CPF, the suite's CPF-change process moves the worker to
// a contract under the new CPF and writes one row per company, date and
// originating contract, with both contracts, both eSocial registrations and
// both CPFs. Here the rows are only read: every record action is off, so
// that neither a screen nor the command line can write them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFuncMudancaCpf : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
};

class TnRuvDCFuncMudancaCPF : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMFuncMudancaCpf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncMudancaCpf_U
