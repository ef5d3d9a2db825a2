#pragma once
// The contracts of a person with multiple links whose bases are added up
// (MULTIPLOVINCULOFUNC): the contracts of this system, each with its kind of
// link (1 Acumular Bases de INSS e IRRF, 2 Contrato Fora Do Tavirel, 3
// Acumular Bases de INSS), its range of competences and its calculation
// order. A detail of the person (nRuvDMMultiploVinculo_U): the contract
// belongs to the person's CPF. The third-party contracts
// (nRuvDMMultiploVinculoTerc_U) follow the same rules on their own table.
#include <memory>
#include <string>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nRuvUtilMultiplosVinculos_U.h"

namespace corvane {

inline constexpr const char* kCaptionMultiploVinculoFunc = "Funcionário - Múltiplos Vínculos";
inline constexpr const char* kMsgCPFContratoFuncionario =
    "CPF do Contrato do Funcionário não Corresponde ao Informado no Cadastro Principal";

// A contract row of a person: what tells the inside and third-party
// contracts apart.
struct TnContratoMultVinculo {
  const char* campoContrato;  // CODIGOFUNCCONTR, CODIGOTERC
  const char* campoCPF;       // the CPF its lookup offers
  const char* mensagemCPF;
  // Checked before the framework's lookup check: a lookup filtered by the
  // person's CPF would refuse another person's contract without telling why.
  bool cpfAntesDaConsulta = false;
};

class TnRuvDMMultiploVinculoContrato : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 protected:
  virtual const TnContratoMultVinculo& Contrato() const = 0;
  virtual std::unique_ptr<payroll::TnTabMultVinculoBase> CriarTabela() const = 0;

 private:
  void ChecarCPFDoContrato();
  // The save operation of the table object, once the row's checks passed.
  void GravarTabela();
  // The row's values for the table object; the final competence only when
  // saving.
  void PreencherTabela(payroll::TnParamMultVinculo& p, bool gravando) const;
};

class TnruvDMMultiploVinculoFunc : public TnRuvDMMultiploVinculoContrato {
 protected:
  const TnContratoMultVinculo& Contrato() const override;
  std::unique_ptr<payroll::TnTabMultVinculoBase> CriarTabela() const override;
};

}  // namespace corvane

namespace nRuvDMMultiploVinculoFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMultiploVinculoFunc_U
