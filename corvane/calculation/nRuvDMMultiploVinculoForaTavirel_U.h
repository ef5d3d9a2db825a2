#pragma once
// The contracts of a person with multiple links with employers outside this
// system (MULTIPLOVINCFORATAVIREL): the other employer (CODIGOOUTEMP), the
// validity, the eSocial category and the calculation order, with their
// bases per range of competences as a detail
// (nRuvDMMultVincForaTavirelBase_U). An outside contract attaches to an
// inside or third-party link of kind 2 "Contrato Fora Do Tavirel" of the
// person and starts no earlier than it; the contracts with one employer do
// not overlap.
#include <string>
#include <vector>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kCaptionMultiploVinculoForaTavirel = "Contratos Fora do Tavirel";
inline constexpr const char* kMsgInformarVinculoForaTavirel =
    "Será necessário informar um Funcionário ou Terceiro, com o tipo de vínculo \"Contrato Fora Do Tavirel\"";
inline constexpr const char* kMsgVigenciaJaContemplada = "Já existe cadastro que contempla a Vigência Inicial e Final !";
inline constexpr const char* kMsgDataInicialMenorVinculo =
    "Data Inicial não poderá ser Menor que a data Inicial Informado no Múltiplo Vínculo Funcionário ou Terceiro !";
inline constexpr const char* kClasseMultVincForaTavirelBase = "TnRuvDMMultVincForaTavirelBase";
inline constexpr const char* kChaveMultiploVinculoForaTavirel = "TIPOMULTVINCULO;INSCRFEDERAL;CODIGOOUTEMP;DATAINICIAL";

// An outside contract as last saved.
struct TnContratoForaTavirel {
  int tipoMultVinculo = 0;
  std::string cpf;
  int codigoOutEmp = 0;
  fw::TnData inicio, fim;  // fim zero: open-ended
};

// The overlap check of a contract against the person's contracts as last
// saved: the field that takes the refusal ("DATAINICIAL", "DATAFINAL"), or
// empty when it does not collide. A stored contract starting on the same
// day is the row itself.
std::string CampoVigenciaContemplada(const TnContratoForaTavirel& novo,
                                     const std::vector<TnContratoForaTavirel>& salvos);

class TnruvDMMultiploVinculoForaTavirel : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void ChecarVinculoForaTavirel();
  void ChecarVigencia();
  void ChecarInicioDoVinculo();
  // The save operation of the table object, once the row's checks passed.
  void GravarTabela();
  void CopiarContratos();
  TnContratoForaTavirel LinhaAtual() const;

  std::vector<TnContratoForaTavirel> fCurMultiploVinculoForaTavirel_;
};

class TnruvDCMultiploVinculoForaTavirel : public fw::TnDMConsulta {};

// The person's inside (else third-party) link of kind 2 that matches the
// condition on COMPETINI (":DATA" bound to the date), or any when the
// condition is empty.
bool TemVinculoForaTavirel(const fw::TnValor& tipoMultVinculo, const fw::TnValor& cpf, const char* condicaoCompetIni = "",
                           const fw::TnValor& data = {});

}  // namespace corvane

namespace nRuvDMMultiploVinculoForaTavirel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMultiploVinculoForaTavirel_U
