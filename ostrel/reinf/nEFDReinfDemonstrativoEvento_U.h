#pragma once
// The base of the EFD-Reinf statements of a company and month: one object
// per statement fills one in-memory output dataset from the transactions of
// the month (ESOCIALTRANSACAO with their XML in ESOCIALXML), reading values
// out of the event XML or of the government's return. It answers the run
// (Executar: progress, the dataset emptied and filled with its display
// controls off), the path reading of the layouts (dotted element paths
// matched by local name, the first element at any depth), the amounts as
// the layouts write them ("1234,56"), the three layouts of the stored
// returns and their receipts, and the event XML of a transaction as stored
// or as it would be generated now.
//
//   auto r2010 = TnEFDReinfDemonstrativoEvento::Create<TnEFDReinfDemonstrativoR2010GeradosTavirel>(cds);
//   r2010->Executar(config);   // cds holds the rows; errors reach the caller
//
// The statement objects are plain objects, not registry classes: the
// statements screen creates them on its output datasets and runs them in
// its order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace ostrel {

// The run's parameters; created, filled and freed by the caller.
struct TnEFDReinfDemonstrativoConfig {
  int FCodigoEmpresa = 0;
  fw::TnData FDataInicial;  // first day of the competence month
  fw::TnData FDataFinal;    // last day
  fw::TnFraProgresso* FProgresso = nullptr;  // not owned; none: no display
};

// ---- The cursors' maps (bound by name, without regard to case).
struct TMapCurGeradosTavirel {
  fw::TnField* CODIGOESOCIALTRANSACAO = nullptr;
  fw::TnField* STATUS = nullptr;
  fw::TnField* OPERACAO = nullptr;
  fw::TnField* XML = nullptr;
  fw::TnField* XMLRETORNO = nullptr;  // selected for R-2030 only
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurGeradosTavirel, CODIGOESOCIALTRANSACAO),
                      FW_CAMPO_MAPEADO(TMapCurGeradosTavirel, STATUS), FW_CAMPO_MAPEADO(TMapCurGeradosTavirel, OPERACAO),
                      FW_CAMPO_MAPEADO(TMapCurGeradosTavirel, XML), FW_CAMPO_MAPEADO(TMapCurGeradosTavirel, XMLRETORNO)};
  }
};
struct TMapCurComparativo {
  fw::TnField* CODIGOESOCIALTRANSACAO = nullptr;
  fw::TnField* XML = nullptr;
  fw::TnField* XMLRETORNO = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurComparativo, CODIGOESOCIALTRANSACAO),
                      FW_CAMPO_MAPEADO(TMapCurComparativo, XML), FW_CAMPO_MAPEADO(TMapCurComparativo, XMLRETORNO)};
  }
};
struct TMapCurConsolidado {
  fw::TnField* CODIGOESOCIALTRANSACAO = nullptr;
  fw::TnField* XMLRETORNO = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurConsolidado, CODIGOESOCIALTRANSACAO),
                      FW_CAMPO_MAPEADO(TMapCurConsolidado, XMLRETORNO)};
  }
};

// The transaction status that shows what was sent (processed).
inline constexpr int kStatusDemonstrativoProcessada = 8;

// An amount as the layouts write it: digits, a comma and the cents
// ("1234,56"; no grouping), read the same whatever the locale; an absent,
// empty or other text is 0.
fw::TnDecimal ValorReinf(std::string_view texto);
// A revenue code as the statements show it: "-" after its fourth character
// ("116201" -> "1162-01"; no code: "-").
std::string CodigoReceitaComHifen(std::string_view codigo);
// An amount of an output column (a float) back to cents, so that totals
// compare exactly.
fw::TnDecimal CentavosDoCampo(const fw::TnField* campo);
// Adds an amount to an output column (empty counts 0).
void SomarNoCampo(fw::TnField* campo, const fw::TnDecimal& valor);
// Writes a value, or an amount (as the column's float), into an output
// column; a column the dataset lacks is left alone.
void EscreverCampo(fw::TnField* campo, const fw::TnValor& valor);
void EscreverValor(fw::TnField* campo, const fw::TnDecimal& valor);

class TnEFDReinfDemonstrativoEvento {
 public:
  // The dataset is the caller's; the statement's own PrepararDataSetEventos
  // runs once the object exists (Create).
  explicit TnEFDReinfDemonstrativoEvento(fw::TnClientDataSet& dataSet);
  virtual ~TnEFDReinfDemonstrativoEvento();
  TnEFDReinfDemonstrativoEvento(const TnEFDReinfDemonstrativoEvento&) = delete;
  TnEFDReinfDemonstrativoEvento& operator=(const TnEFDReinfDemonstrativoEvento&) = delete;

  // The statement on the dataset, its dataset prepared (emptied, ordered).
  template <class T>
  static std::unique_ptr<T> Create(fw::TnClientDataSet& dataSet) {
    auto s = std::make_unique<T>(dataSet);
    s->PrepararDataSetEventos();
    return s;
  }

  // Progress, the dataset emptied, its display controls off while the
  // statement fills it (on again also on failure); the error of a failing
  // query, XML or generation reaches the caller, the rows posted before it
  // stay.
  void Executar(const TnEFDReinfDemonstrativoConfig& config);

  virtual void PrepararDataSetEventos() = 0;
  virtual std::string PegarMensagemProgresso() const = 0;

  fw::TnClientDataSet& DataSetEventos() const { return FDataSetEventos; }

 protected:
  virtual void GerarDados() = 0;

  // "Reinf.evtServTom.ideEvento" -> //*[local-name()="Reinf"]/*[local-name()="evtServTom"]/...
  static std::string MontarXPath(std::string_view caminho);
  std::string PegarValor(std::string_view caminho) const;
  std::string PegarValorNo(const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho) const;
  std::vector<bookkeeping::TnNoXmlRetorno> PegarNos(std::string_view caminho) const;
  std::vector<bookkeeping::TnNoXmlRetorno> PegarNosNo(const bookkeeping::TnNoXmlRetorno& no,
                                                      std::string_view caminho) const;
  // The amounts at the path (ValorReinf of PegarValor / PegarValorNo).
  fw::TnDecimal PegarNumero(std::string_view caminho) const { return ValorReinf(PegarValor(caminho)); }
  fw::TnDecimal PegarNumeroNo(const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho) const {
    return ValorReinf(PegarValorNo(no, caminho));
  }
  // The text and the amount of an element below a group path ("...ideEstab.", "nrInscEstab").
  std::string PegarValorSob(std::string_view grupo, std::string_view elemento) const {
    return PegarValor(std::string(grupo) + std::string(elemento));
  }
  fw::TnDecimal PegarNumeroSob(std::string_view grupo, std::string_view elemento) const {
    return ValorReinf(PegarValorSob(grupo, elemento));
  }

  // The event XML of a transaction as it would be generated now, for the
  // run's company (nothing signed, nothing stored). EnGeracaoXML when the
  // event has no writer or the data cannot make it.
  std::string GerarXMLTransacao(std::int64_t codigoTransacao, std::string_view evento, int operacao);
  // The same, empty when the event has no writer or its data are gone.
  std::string GerarXMLTransacaoSeHouver(std::int64_t codigoTransacao, std::string_view evento, int operacao);
  static std::string DescompactarXMLTransacao(std::string_view armazenado);
  // Loads a stored XML or XMLRETORNO value (decompressed first) into the
  // statement's document; EnXmlRetorno when it is not XML.
  void CarregarXMLArmazenado(std::string_view armazenado);
  void CarregarXML(std::string_view xml);
  std::string TextoDocumento() const { return FXMLDocument.Xml(); }

  // Layouts of the returns.
  bool EhLeiaute(std::string_view leiaute) const;
  std::string PegarCaminhoEstabRetorno(std::string_view texto) const;
  std::string PegarReciboRetorno(std::string_view texto) const;
  std::string PegarReciboTotalContrib(std::string_view texto) const;

  void IniciarProgresso(const std::string& mensagem);
  // One step of the run's progress frame.
  void AvancarProgresso();

  // "1" when the event's ideEvento.indRetif at the path is "2", else "0".
  std::string FlagRetificacao(std::string_view caminho) const { return PegarValor(caminho) == "2" ? "1" : "0"; }

  // The run skeleton every statement follows: the cursor of its builder
  // over the run's parameters (company, first and last day), the row step
  // for every row from the first, the cursor freed also when a step fails.
  void PercorrerTransacoes(const std::string& sql, const std::function<void(fw::TnClientDataSet&)>& passo);
  // The engine of the current context's connection.
  static int TipoConAtual();

  const TnEFDReinfDemonstrativoConfig& Configuracao() const { return *FConfiguracao; }

 private:
  std::unique_ptr<bookkeeping::TnControleXMLBase> FXMLControle;
  fw::TnClientDataSet& FDataSetEventos;
  const TnEFDReinfDemonstrativoConfig* FConfiguracao = nullptr;
  bookkeeping::TneSocialXmlRetorno FXMLDocument;
};

}  // namespace ostrel
