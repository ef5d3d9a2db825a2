#pragma once
// Normative salaries of a union (SINDNORMATIVO, NORMATIVODET): per union,
// agreement and start date, the basic normative value, how the hour value of
// monthly and hourly workers is derived and which criteria (length of
// service, age, job title, worker category, work scale) refine it; under
// each header the rows that give the salary of one combination of those
// criteria. The header is also the "Normativo" page of the agreement wizard:
// there it shows only the agreement being registered, and creates that
// agreement's rows when it has none yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgDataEfeitoMaior = "A Data de Efeito não pode ser maior que a Data Inicial!";
inline constexpr const char* kMsgDissidioInvalido =
    "Código de Dissídio inválido. Informe o código vinculado a um Dissídio!";
inline constexpr const char* kSQLSindNormativo03 = "SindNormativo03";  // (agreement, union, start) the header

// The header's five criteria, as the switch columns name them.
inline constexpr const char* kCriteriosNormativo[] = {"TEMPOSERVICO", "IDADE", "CARGOFUNCAO", "CATEGORIA", "ESCALA"};

class TnRuvDMSindNormativo : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void AtualizarAcoesModulo() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The page of the agreement wizard.
  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override {}
  bool NoAssistente() const { return wizard_ != nullptr; }

  // Whether the current header considers the criterion ("IDADE", ...).
  bool ConsideraCriterio(std::string_view criterio) const;
  // The detail rows show at all: some criterion is considered.
  bool DetalheMostrado() const;
  // The detail's columns follow the header's criteria.
  void AplicarColunasDetalhe();

 private:
  void FiltrarDissidio(std::int64_t codigo);
  std::int64_t DissidioDoAssistente() const;

  report::IWizardControl* wizard_ = nullptr;
  fw::TnAction* duplicar_ = nullptr;
};

class TnRuvDCSindNormativo : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMNormativoDet : public fw::TnDMClientDataSet {
 public:
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterRefresh() override;
  // Shows only the columns of the criteria the header considers.
  void AplicarColunas(const TnRuvDMSindNormativo& cabecalho);
};

class TnRuvDCNormativoDet : public fw::TnDMConsulta {};

// Whether the SINDNORMATIVO row of (agreement, union, start) considers the
// criterion: the open header module's row when it is that one (also while
// it is typed), else the saved row; false without a row.
bool CriterioDoNormativo(const fw::TnValor& dissidio, const fw::TnValor& sindicato, const fw::TnValor& dataInicial,
                         std::string_view criterio);

// The header's values for the web pages: basic value, hour kinds and switches
// of the row, as texts ("0" and empty without a row).
std::string ValoresCamposNormativoJSON(const fw::TnValor& dissidio, const fw::TnValor& sindicato, const fw::TnValor& dataInicial);

}  // namespace corvane

namespace nRuvDMSindNormativo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindNormativo_U
