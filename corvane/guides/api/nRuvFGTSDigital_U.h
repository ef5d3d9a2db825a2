#pragma once
// The automations service's FGTS Digital requests, written by the guide
// requests' JSON rule (nRuvEscritaJsonGuiaAutomatizada_U.h); "sistema" is
// always 1:
//
//   TFGTSDigital ("fila/inserir", and "kiv/alterar-dados-kiv" when built with
//     AAtualizarKiv) from the current row of the list dataset:
//       requisicaoId  CODIGOAPI with AAtualizarKiv, else 0;
//       loginEcac     the certificate's inscription and the proxy (null with
//                     AAtualizarKiv);
//       dados         the JSON text of a one-item array (TDados: guide type 2,
//                     the margin, the parameterised guide of the competence;
//                     the termination's with its CPF and one debit for
//                     apuração 43), every "/" plain; empty with AAtualizarKiv;
//       kiv           the document portal: user 0's token, its address and
//                     one document of type 5 titled by the FGTS Digital saved
//                     search, its internal name the search's value row
//                     "NomeInternoApiBaixaAuto".
//     The guide's value is the payroll's (VALORAPURACAOTAVIREL), for a
//     termination the termination's updated FGTS
//     (payroll::TnRuvGuiasAutomatizadasRescisao). Competences go as
//     "YYYY/MM"; the final one of a December after 2024 as "YYYY/13".
//   TFGTSDigitalDownload ("Documento/buscar-documentos"): the row's request
//     (CODIGOAPI) and queue item (CODIGOAPICONSULTA), document kind 5.
//
// The portal's models live in corvane::fgtsdigital (the DCTFWeb request has
// a "kiv" of its own). The body carries the portal's token: it is never
// logged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvEscritaJsonGuiaAutomatizada_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

namespace corvane {

inline constexpr int kSistemaAutomatizacoesGuia = 1;
inline constexpr int kTipoDocumentoKivFGTSDigital = 5;
inline constexpr const char* kDescricaoNomeInternoFGTSDigital = "NomeInternoApiBaixaAuto";

// "YYYY/MM" of a competence text "MM/YYYY"; the final competence a December
// after 2024 makes "YYYY/13".
std::string CompetenciaInicialFGTSDigital(const std::string& compet);
std::string CompetenciaFinalFGTSDigital(const std::string& compet);

namespace fgtsdigital {

struct TDocumentos {
  int tipoDocumento = kTipoDocumentoKivFGTSDigital;
  std::string titulo;
  std::string categoryId;
  std::string observacao;
  std::string nomeInterno;
  void Escrever(TnEscritorJson& e) const;
};

struct TKiv {
  std::string token;
  std::string url;
  std::vector<TDocumentos> documentos;
  void Escrever(TnEscritorJson& e) const;
};

// The portal part of a row's request.
TKiv KivDaLinhaFGTSDigital(const fw::TnClientDataSet& ds);

}  // namespace fgtsdigital

struct TLoginEcac {
  std::string inscricaoFederalCertificado;
  std::string outorga;
  void Escrever(TnEscritorJson& e) const;
};
TLoginEcac LoginEcacDaLinha(const fw::TnClientDataSet& ds);

struct TGuiaParametrizada {
  virtual ~TGuiaParametrizada() = default;
  bool debitosMensais = true;
  bool debitosRescisorios = false;
  bool debitosAVencer = true;
  bool debitosVencidos = true;
  bool naoParcelada = true;
  double valorGuia = 0;
  bool debitosSemGuia = false;
  std::string competenciaApuracaoInicial;
  std::string competenciaApuracaoFinal;
  virtual void Escrever(TnEscritorJson& e) const;
};

struct TDebitos {
  std::string tipoRemuneracao;
  double valorTotal = 0;
  std::string competenciaApuracao;
  void Escrever(TnEscritorJson& e) const;
};

struct TGuiaParametrizadaRescisorio : TGuiaParametrizada {
  std::string cpfTrabalhador;
  std::vector<TDebitos> debitos;
  void Escrever(TnEscritorJson& e) const override;
};

struct TDados {
  int tipoGuia = 2;
  double margemDeErro = 0;
  std::shared_ptr<TGuiaParametrizada> guiaParametrizada;
  void Escrever(TnEscritorJson& e) const;
};

// The JSON text of a one-item array holding the model, "/" plain.
template <CModeloEscritaJson T>
std::string TextoDadosFGTSDigital(const T& item) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  a.push_back(ValorEscritaJson(item));
  return a.dump();
}

class TFGTSDigital : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TFGTSDigital>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const;

  std::int64_t requisicaoId = 0;
  int sistema = kSistemaAutomatizacoesGuia;
  std::optional<TLoginEcac> loginEcac;
  std::string dados;
  fgtsdigital::TKiv kiv;
};

class TFGTSDigitalDownload : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TFGTSDigitalDownload>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const;

  int sistema = kSistemaAutomatizacoesGuia;
  int tipoDocumentoKivEnum = kTipoDocumentoKivFGTSDigital;
  std::int64_t requisicaoId = 0;
  std::int64_t filaId = 0;
  std::string referencia;
};

}  // namespace corvane
