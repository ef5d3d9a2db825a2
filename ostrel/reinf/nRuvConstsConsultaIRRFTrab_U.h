#pragma once
// The IRRF conference's values of one beneficiary, receita and bookkeeping
// side: it holds the run's datasets (the payroll's or third parties' items,
// the vacation receipts' items, the S-5002 IR information, dependants and
// health plans, the EFD-Reinf system values, return totals and sent
// payments), filters them in memory for the beneficiary and answers the 21
// compared groups and the six sub-groups of the exclusive taxation's
// deductions, each with the system's and the government's amount. The step
// log goes through the caller's writer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nRuvConsultaIRRFTrabParams_U.h"
#include "nRuvDadoValorConsultaIRRFTrab_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// The payroll's calculation types the conference names: the monthly payroll,
// and the 13th salary's integral and advance runs.
inline constexpr int kTipoCalculoMensalIRRF = 1;
inline constexpr int kTipoCalculo13IntegralIRRF = 21;
inline constexpr int kTipoCalculo13AdiantamentoIRRF = 20;
// The S-5002 dependant deductions' income types (tpRend): the monthly pay
// and the 13th salary.
inline constexpr int kTipoRendaMensalIRRF = 11;
inline constexpr int kTipoRenda13IRRF = 12;

class TnDadosValoresContainer {
 public:
  TnDadosValoresContainer();
  ~TnDadosValoresContainer();
  TnDadosValoresContainer(const TnDadosValoresContainer&) = delete;
  TnDadosValoresContainer& operator=(const TnDadosValoresContainer&) = delete;

  // Set up once per run, in this order.
  void SetarParametros(const TnRuvConsultaIRRFTrabParams* parametros) { FParametros = parametros; }
  void SetarDataSetBaseeSocial(std::unique_ptr<fw::TnClientDataSet> dataSet);
  void SetarCdsBaseEFDReinfXMLRetorno(std::unique_ptr<fw::TnClientDataSet> dataSet);
  void SetarCdsBaseEFDReinfXMLEnvio(std::unique_ptr<fw::TnClientDataSet> dataSet);
  void SetarClassifTrib(int classifTrib) { FClassifTrib = classifTrib; }
  // CODIGOFUNC of the three S-5002 datasets from each row's IDEDMDEV and
  // CPF; loads the dependants and health plans.
  void ExtrairCodigosPessoaCds5002();

  // Per person type; the datasets are copied, the caller keeps its own.
  void SetarTipoPessoa(TnTipoPessoa tipo) { FTipoPessoa = tipo; }
  void SetarDataSetBaseTavirel(const fw::TnClientDataSet& dataSet);
  void SetarCdsBaseEFDReinfTavirel(const fw::TnClientDataSet& dataSet);

  // Per beneficiary.
  void SetAddLogProcesso(TAddLogProcesso log) { FTAddLogProcesso = std::move(log); }
  void SetarCRAtual(std::string codigoReceita) { FCodigoReceita = std::move(codigoReceita); }
  void SetarCPFAtual(std::string cpf) { FCPFPessoa = std::move(cpf); }
  void SetarCodigoPessoa(int codigo) { FCodigoPessoa = codigo; }
  void SetarEscrituracao(int escrituracao) { FEscrituracao = static_cast<unsigned char>(escrituracao & 0xFF); }
  void SetarCodigoNR(int codigoNaturezaRendimento) { FCodigoNaturezaRendimento = codigoNaturezaRendimento; }

  // The groups of the current beneficiary, valid until the next call; empty
  // when the listing mode leaves the beneficiary out.
  const std::vector<TnDadoValor>& PegarGruposValores();
  // The sub-groups; reads the outcome of the last PegarGruposValores.
  const std::vector<TnDadoValor>& PegarSubGruposValores();
  bool DadosGerados() const { return FPodeGerar; }

  // The auxiliary datasets, handed in directly (otherwise read once from the
  // database on first use).
  void SetarCdsReciboFerias(std::unique_ptr<fw::TnClientDataSet> dataSet);
  void SetarCdsDedDepen5002(std::unique_ptr<fw::TnClientDataSet> dataSet);
  void SetarCdsPlanoSaude5002(std::unique_ptr<fw::TnClientDataSet> dataSet);

 private:
  const TnRuvConsultaIRRFTrabParams* FParametros = nullptr;
  std::unique_ptr<fw::TnClientDataSet> FDataSetBaseTavirel;
  std::unique_ptr<fw::TnClientDataSet> FDataSetBaseeSocial;
  std::unique_ptr<fw::TnClientDataSet> FCdsReciboFerias;
  std::unique_ptr<fw::TnClientDataSet> FCdsDedDepen5002;
  std::unique_ptr<fw::TnClientDataSet> FCdsPlanoSaude5002;
  std::string FCodigoReceita;
  std::string FCPFPessoa;
  int FCodigoPessoa = 0;
  TnTipoPessoa FTipoPessoa = TnTipoPessoa::tpFuncionario;
  bool FPodeGerar = false;
  bool FTemDecimo = false;
  unsigned char FEscrituracao = 0;
  int FCodigoNaturezaRendimento = 0;
  int FClassifTrib = 0;
  std::vector<TnDadoValor> FGruposValores;
  std::vector<TnDadoValor> FSubGruposValores;
  TAddLogProcesso FTAddLogProcesso;
  std::unique_ptr<fw::TnClientDataSet> FCdsBaseEFDReinfTavirel;
  std::unique_ptr<fw::TnClientDataSet> FCdsBaseEFDReinfXMLRetorno;
  std::unique_ptr<fw::TnClientDataSet> FCdsBaseEFDReinfXMLEnvio;
  int FContadorOrdem = 0;

  void Log(const std::string& mensagem) const;
  fw::TnClientDataSet& PegarCdsReciboFerias();
  fw::TnClientDataSet& PegarCdsDedDepen5002();
  fw::TnClientDataSet& PegarCdsPlanoSaude5002();
  std::unique_ptr<fw::TnClientDataSet> CarregarAuxiliar(const std::string& sql) const;

  // Criteria of the in-memory filter language.
  void FiltrarPessoa(const std::string& criterio, fw::TnClientDataSet& ds) const;
  std::string FiltroReceita() const;
  static std::string FiltroIncidencias(const std::vector<int>& codigos, bool comE);
  static std::string FiltroEstruturas(const std::vector<std::string>& codigos, bool comE);
  static std::string FiltroTiposEvento(bool comE);
  static std::string FiltroTiposEventoTerceiro();
  static std::string FiltroTiposEventoIsento();
  std::string FiltroEventoFolha() const;
  void FiltrarTipoCalculo(fw::TnClientDataSet& ds) const;
  std::string FiltroEFDReinf(bool comReceita) const;
  static void AplicarFiltro(fw::TnClientDataSet& ds, const std::string& filtro);
  fw::TnDecimal SomarValores(std::string_view coluna, fw::TnClientDataSet& ds) const;

  // The sums of one criterion: the items, the vacation receipts (workers
  // only) and the S-5002 IR information by codes.
  fw::TnDecimal SomarItens(const std::string& criterio) const;
  fw::TnDecimal SomarFerias(const std::string& criterio);
  fw::TnDecimal SomarS5002(const std::vector<int>& codigos) const;
  std::string CriterioIncidencias(const std::vector<int>& codigos, bool tipos) const;

  int AdicionarOrdem();
  TnDadoValor NovoValor(const TnGrupoIRRF& grupo);
  void CalcularGrupo(std::size_t indice, TnDadoValor& valor);
  void CalcularEFDReinf(bool base, TnDadoValor& valor);
  void CalcularDividendos(bool meepp, TnDadoValor& valor);
  bool DividendoComBase() const;
  bool LadoESocial() const { return FEscrituracao != 2; }
  bool Trabalhador() const { return FTipoPessoa == TnTipoPessoa::tpFuncionario; }
  void AlimentarGrupos();
  void AlimentarSubGrupos();
};

}  // namespace ostrel
