#pragma once
// The one screen that clears the generated GPS debts of a period for
// companies, employees and third parties: it checks one set of parameters and
// then runs the three GPS clearings, each under a heading of its own tree.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

namespace limpezagps {
inline constexpr const char* kLimpar = "pLimpar";
inline constexpr const char* kMsgPeriodoComplementar =
    "Período de Cálculo informado deve ser Folha Complementar ou Folha Complementar Agrupada.";
inline constexpr const char* kTituloEmpresa = "Débitos Empresa";
inline constexpr const char* kTituloFuncionario = "Débitos Funcionário";
inline constexpr const char* kTituloTerceiro = "Débitos Terceiro";
// The GPS kinds in groups; the headings (value -1) are never checked.
inline constexpr const char* kTiposGPS =
    "Empresa=-1;Folha Normal=1;13º Salário=2;Folha Complementar - Diferença de Salário=10;"
    "Pagamento com Retenção Outras Empresas=11;Pagamento com Retenção Terceiro=3;Recebimentos com Retenção=4;"
    "Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo=9;Funcionário=-1;Folha Normal=5;"
    "13º Salário=6;Terceiro=-1;Folha Normal=7;13º Salário=8";
}  // namespace limpezagps

class TnRuvDPLimparDebitoGPS : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  // The tax control and the period rule applied once.
  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;
  // pLimpar switches the kinds' groups of pTipoGPS1; pTipoGPS1 the period.
  void ParamChange(const report::TnpqParamItem& item) override;

  // The calculation-period lookup's filter after the framework built it
  // (on the lookup's table alias T_T): complementary periods only.
  void DoDepoisCriarFiltro(std::string& filtro) const;

  // The state ValidarDado read.
  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }
  const std::string& Limpar() const { return limpar_; }
  const std::string& TipoGPS() const { return tipoGPS_; }
  int CodigoPerCalculo() const { return codigoPerCalculo_; }

 private:
  void AplicarGrupos();
  void AplicarRegraPeriodo();
  void ChecarPeriodoComplementar() const;
  bool Escolhe(char tipo) const;
  void ExecutarMembro(const char* classe, const char* titulo, const char* const* aliases);

  fw::TnData dataInicial_, dataFinal_;
  std::string limpar_, tipoGPS_;
  int codigoPerCalculo_ = 0;
  payroll::TnControleImposto controleImposto_;
};

}  // namespace corvane
