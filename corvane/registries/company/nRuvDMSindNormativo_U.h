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

using namespace fw;

inline constexpr const char* kMsgDataEfeitoMaior = "A Data de Efeito não pode ser maior que a Data Inicial!";
inline constexpr const char* kMsgDissidioInvalido =
    "Código de Dissídio inválido. Informe o código vinculado a um Dissídio!";
inline constexpr const char* kSQLSindNormativo03 = "SindNormativo03";  // (agreement, union, start) the header

// The header's five criteria, as the switch columns name them.
inline constexpr const char* kCriteriosNormativo[] = {"TEMPOSERVICO", "IDADE", "CARGOFUNCAO", "CATEGORIA", "ESCALA"};

class TnRuvDMSindNormativo : public TnDMClientDataSet, public IWizardItem {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  bool DetalheVisivel(const TnInfoDetalhe& info) const override;
  void AtualizarAcoesModulo() override;
  void nClientDataSetChange(TnField& campo) override;

  // The page of the agreement wizard.
  void SetWizardControl(IWizardControl* controle) override;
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

  IWizardControl* wizard_ = nullptr;
  TnAction* duplicar_ = nullptr;
};

class TnRuvDCSindNormativo : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMNormativoDet : public TnDMClientDataSet {
 public:
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterRefresh() override;
  // Shows only the columns of the criteria the header considers.
  void AplicarColunas(const TnRuvDMSindNormativo& cabecalho);
};

class TnRuvDCNormativoDet : public TnDMConsulta {};

// Whether the SINDNORMATIVO row of (agreement, union, start) considers the
// criterion: the open header module's row when it is that one (also while
// it is typed), else the saved row; false without a row.
bool CriterioDoNormativo(const TnValor& dissidio, const TnValor& sindicato, const TnValor& dataInicial,
                         std::string_view criterio);

// The header's values for the web pages: basic value, hour kinds and switches
// of the row, as texts ("0" and empty without a row).
std::string ValoresCamposNormativoJSON(const TnValor& dissidio, const TnValor& sindicato, const TnValor& dataInicial);

}  // namespace corvane

namespace nRuvDMSindNormativo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindNormativo_U
