#pragma once
// The vacation pay items a calculation period deducted from the monthly
// payroll (FERIASEVDCTO, "Integração Férias / Cálculo"): the period's
// calculation writes them (origin 1); here a person sees them, corrects
// them and adds others (origin 2), in the grid of the selected company and
// calculation period.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kClasseFeriasEvDcto = "TnRuvDMFeriasEvDcto";
inline constexpr const char* kChaveFeriasEvDcto =
    "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;CODIGOEVENTO;SEQRECIBOFERIAS;SEQ";
inline constexpr const char* kSelecaoFeriasEvDcto = "CodigoEmpresa;CodigoPerCalculo";

// The row checks, in the order they run.
inline constexpr const char* kMsgEventoInvalidoEvDcto = "Código do Evento Inválido!";
inline constexpr const char* kMsgContratoInvalidoEvDcto = "Código de Contrato Inválido!";
inline constexpr const char* kMsgPeriodoCalculoInvalido = "Código do Período de Cálculo Inválido!";
inline constexpr const char* kMsgDataInicialVaziaEvDcto = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgDataInicialFeriasVaziaEvDcto = "Data Inicial das Férias não pode ser vazia!";
inline constexpr const char* kMsgOrigemDadoInvalidaEvDcto = "Origem do Dado Inválida!";

// The web client's amounts: a pay item not entered by reference shows 0.
inline constexpr const char* kExprReferEventoEvDcto =
    "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),REFEREVENTO,0)";
inline constexpr const char* kExprBaseEventoEvDcto =
    "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),BASEEVENTO,0)";

class TnRuvDMFeriasEvDcto : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveFeriasEvDcto; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFeriasEvDcto; }

  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  // The pay-item lookup offers the company's pay items only.
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

  void nClientDataSetBeforeOpen() override;
};

}  // namespace corvane

namespace nRuvDMFeriasEvDcto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasEvDcto_U
