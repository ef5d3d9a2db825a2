#pragma once
// The guide service's DCTFWeb requests, written by the guide requests' JSON
// rule (nRuvEscritaJsonGuiaAutomatizada_U.h):
//
//   TDCTFWeb ("Transmissao/enviar-fila"): the installation (tavirelId, its
//     customer code; inscricaoFederal), the document-portal data of the
//     first rows' publication ("kiv": the send type of TIPOENVIOVANTA, the
//     portal's token of user 0 deciphered, OPCAOSISTEMA.VANTAURL, the name of
//     the guides' saved search as title, the portal's internal name by the
//     apuração) or, when the companion portal's second generation is in use
//     (payroll::ControleOpcaoKiv), "kiv2" (its address, one document of the
//     send type as the portal's user to the installation's company there,
//     registered when needed, the saved search's name as subject); the
//     other stays null. Then one queue item per declaration: consecutive rows of one
//     proxy, competence, value, tolerance and category make one item. The
//     category is the apuração, 50 for 40 and 51 for 41 when the employer's
//     inscription is of kind 3 (CNO/CEI).
//   TDCTFWebDownloadGuia ("Guia/buscar-guia"): the current row's CODIGOAPI.
//
// FromDataSet reads the list dataset (nRuvDPControllerControleTransmissao_U.h):
// TDCTFWeb every row from the first, TDCTFWebDownloadGuia the current one.
// The body carries the portal's token: it is never logged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvEscritaJsonGuiaAutomatizada_U.h"
#include "corvane/guides/nRuvDMCfgAutomGuias_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

namespace corvane {

inline constexpr const char* kNomeInternoDCTFWebMensal = "TnRuvDMDomesticoMeiTransacaoInssEmpresa";
inline constexpr const char* kNomeInternoDCTFWeb13 = "TnRuvDMDomesticoMeiDctfWeb13Transacao";

// The queue category of an apuração for an employer's kind of inscription,
// and the apuração a reply's category stands for.
int CategoriaDCTFWeb(int tipoApuracao, int tipoInscricao);
int ApuracaoDaCategoriaDCTFWeb(int categoria);

struct TKiv {
  std::string titulo;
  std::string categoryId;
  std::string token;
  std::string url;
  std::string observacao;
  std::string nomeInterno;
  void Escrever(TnEscritorJson& e) const;
};

struct TdocumentosKiv2 {
  std::string tipoDocumento;
  std::string usuarioId;
  std::string empresaId;
  std::string subPastaId;
  std::string assunto;
  std::string observacao;
  void Escrever(TnEscritorJson& e) const;
};

struct TKiv2 {
  std::string url;
  std::vector<TdocumentosKiv2> listaDocumentosKiv2;
  void Escrever(TnEscritorJson& e) const;
};

struct TFilaTransmissao {
  std::string inscricaoFederalCertificado;
  std::string procuradorPessoaJuridica;
  std::string competencia;
  double valorDebitoGestaoContabil = 0;
  bool ignorarMargemDeErro = false;
  double margemErroSaldoPagar = 0;
  bool jaExisteTransmissao = false;
  int categoria = 0;
  void Escrever(TnEscritorJson& e) const;
};

class TDCTFWeb : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TDCTFWeb>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const;

  std::int64_t tavirelId = 0;
  std::string inscricaoFederal;
  std::optional<TKiv> kiv;
  std::optional<TKiv2> kiv2;
  std::vector<TFilaTransmissao> filaTransmissao;
};

class TDCTFWebDownloadGuia : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TDCTFWebDownloadGuia>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const { e.Campo("FFilaTransmissaoId", filaTransmissaoId); }

  std::int64_t filaTransmissaoId = 0;
};

}  // namespace corvane
