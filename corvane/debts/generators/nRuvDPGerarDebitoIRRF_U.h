#pragma once
// The base of the generators that turn withheld income tax (IRRF) into
// federal debts (DEBITOFEDERAL). It builds the run's payment windows from
// the payroll IRRF registry (IRRFFOLHA), stages one debt per row of
// cdsTotal (which a subclass fills in CarregarDados), absorbing the earlier
// unabsorbed small debts of the same company, establishment and tax (or,
// when the company pays its IRRF per worker, every small per-worker payroll
// IRRF debt into the last group), links what each debt absorbed after
// writing, and deletes the open debts of each payment window. It has no
// origin key of its own: a run of the base alone stages and deletes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane {

// A window of payment dates: its first and last day.
using TnJanela = std::pair<fw::TnData, fw::TnData>;

// The ten-day window of a date: 1st to 10th, 11th to 20th, 21st to the
// month's end.
TnJanela JanelaDecendio(fw::TnData d);
// The week of a date, Monday to Sunday.
TnJanela JanelaSemana(fw::TnData d);
// The payment window of a payroll IRRF payment date: the ten-day windows of
// December 2007, the month otherwise (that of inicioPeriodo for a date
// earlier than it).
TnJanela JanelaPagamentoIRRF(fw::TnData d, fw::TnData inicioPeriodo);

// Whether the date falls in December of the year.
bool EmDezembroDe(fw::TnData d, int ano);

class TnRuvDPGerarDebitoIRRF : public payroll::TnRuvDPGerarDebitoFed {
 public:
  TnRuvDPGerarDebitoIRRF();
  ~TnRuvDPGerarDebitoIRRF() override;

  void AntesGeracao() override;
  void ValidarCTR() override {}
  void GerarDebito() override;
  void ExcluirDebito() override;
  void GravarOutros() override;
  std::string GetChaveOrigemCtr() const override { return {}; }

  // The groups to stage: CodigoEmpresa, CodigoFuncContr, OrigemIRRF, Seq,
  // DataInicial, DataFinal, Valor, TipoIRRF, CodigoImposto,
  // VariacaoImposto, Observ, ChaveDebitoFed, FormaDebito, RecnoCDSDebito,
  // CodigoEstab, TipoPessoa (whose code CodigoFuncContr is: "F" a worker,
  // "S" a partner, "T" a third party).
  fw::TnClientDataSet& cdsTotal() { return *cdsTotal_; }
  // The run's payment windows: DataPgtoInicial, DataPgtoFinal.
  fw::TnClientDataSet& cdsData() { return *cdsData_; }
  // The run's state, read from the panel by AntesGeracao.
  int FormaGeracaoDarf() const { return formaGeracaoDarf_; }
  int TipoGeracao() const { return tipoGeracao_; }
  const std::string& Gerado() const { return gerado_; }
  const std::string& OrigemIRRF() const { return origemIRRF_; }
  const std::string& TipoIRRF() const { return tipoIRRF_; }
  const std::string& CodigoFuncContrFiltro() const { return codigoFuncContr_; }
  fw::TnDecimal ValorMinimoRecolhimento() const { return valorMinimo_; }

  void SetFiltrarData(int v) { filtrarData_ = v; }
  void SetTipoGeracao(int v) { tipoGeracao_ = v; }
  void SetValorMinimoRecolhimento(fw::TnDecimal v) { valorMinimo_ = v; }

 protected:
  void CriarCamposDebito(fw::TnClientDataSet& debito) override;
  fw::TnData InicioPagoDebito() const override { return janelaPago_.first; }
  fw::TnData FimPagoDebito() const override { return janelaPago_.second; }
  // Deletes the open debts of the generator's origin (any key it begins)
  // launched in the window, letting go what they absorbed and consumed;
  // AoExcluirDebito runs for each before it goes.
  void ExcluirDebitosAbertos(fw::TnData inicio, fw::TnData fim);
  virtual void AoExcluirDebito(std::int64_t /*chave*/) {}
  // The relation of lines already generated, when something loaded it.
  fw::TnClientDataSet* curRelac() { return curRelac_.get(); }

 private:
  void LerPainel();
  void CarregarJanelas();
  void AbrirDebitosAcumulados();
  // Marks with marca the free accumulated debts ok accepts, adding their
  // value to valor and their keys to chaves.
  template <class Aceita>
  void Acumular(int marca, fw::TnDecimal& valor, std::vector<std::int64_t>& chaves, Aceita ok);

  std::unique_ptr<fw::TnClientDataSet> cdsTotal_;
  std::unique_ptr<fw::TnClientDataSet> cdsData_;
  std::unique_ptr<fw::TnClientDataSet> curDebitoAcum_;
  std::unique_ptr<fw::TnClientDataSet> curRelac_;
  std::unique_ptr<fw::TnClientDataSet> curIRRFFolha_;
  // The keys each form-2 staged debt absorbs (GRUPOACUM - 1 indexes them).
  std::vector<std::vector<std::int64_t>> absorvidos_;
  TnJanela janelaPago_;
  int filtrarData_ = 0;
  int formaGeracaoDarf_ = 1;
  int tipoGeracao_ = 0;
  std::string irrfGerado_;
  std::string gerado_ = "Todos";
  std::string origemIRRF_;
  std::string tipoIRRF_;
  std::string codigoFuncContr_;
  std::string darfAcumular_;
  fw::TnDecimal valorMinimo_;
};

}  // namespace corvane
