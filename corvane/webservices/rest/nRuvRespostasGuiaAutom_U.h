#pragma once
// The replies of the guide service, mapped by member name (nRuvModeloJson_U.h):
// the token ("Autenticacao/get-token"), the queued transmissions
// ("Transmissao/enviar-fila"), their status ("Transmissao/pegar-status-em-lote")
// and the guide document ("Guia/buscar-guia"). Each envelope holds "sucesso",
// "dados" and "mensagens"; the data classes' fields are public.
#include <cstdint>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvModeloJson_U.h"

namespace corvane {

struct TResponseTokenDados {
  std::string acessToken;
  TnDataHoraJson expiresIn;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FAcessToken", acessToken);
    m.Campo("FExpiresIn", expiresIn);
  }
};
class TResponseToken : public TnEnvelopeJson<TResponseTokenDados> {
 public:
  using TDados = TResponseTokenDados;
};

struct TResponseDCTFWebDados {
  std::int64_t id = 0;
  std::string inscricaoFederalCertificado;
  std::string procuradorPessoaJuridica;
  std::string competencia;
  std::int64_t categoria = 0;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FId", id);
    m.Campo("FInscricaoFederalCertificado", inscricaoFederalCertificado);
    m.Campo("FProcuradorPessoaJuridica", procuradorPessoaJuridica);
    m.Campo("FCompetencia", competencia);
    m.Campo("FCategoria", categoria);
  }
};
class TResponseDCTFWeb : public TnEnvelopeJson<std::vector<TResponseDCTFWebDados>> {
 public:
  using TDados = TResponseDCTFWebDados;
};

struct TResponseStatusDCTFWebDados {
  std::int64_t id = 0;
  std::string etapa;
  std::string status;
  std::string mensagem;
  double valorDebitoGestaoContabil = 0;
  double margemErroSaldoPagar = 0;
  double saldoPagarCapturadoEcac = 0;
  std::int64_t idArquivoKiv = 0;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FId", id);
    m.Campo("FEtapa", etapa);
    m.Campo("FStatus", status);
    m.Campo("FMensagem", mensagem);
    m.Campo("FValorDebitoGestaoContabil", valorDebitoGestaoContabil);
    m.Campo("FMargemErroSaldoPagar", margemErroSaldoPagar);
    m.Campo("FSaldoPagarCapturadoEcac", saldoPagarCapturadoEcac);
    m.Campo("FIdArquivoKiv", idArquivoKiv);
  }
};
class TResponseStatusDCTFWeb : public TnEnvelopeJson<std::vector<TResponseStatusDCTFWebDados>> {
 public:
  using TDados = TResponseStatusDCTFWebDados;
};

struct TResponseDCTFWebDownloadDados {
  double saldoPagar = 0;
  TnDataHoraJson dataTransmissao;
  TnDataHoraJson dataVencimento;
  std::int64_t filaTransmissaoId = 0;
  std::string guia;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FSaldoPagar", saldoPagar);
    m.Campo("FDataTransmissao", dataTransmissao);
    m.Campo("FDataVencimento", dataVencimento);
    m.Campo("FFilaTransmissaoId", filaTransmissaoId);
    m.Campo("FGuia", guia);
  }
};
class TResponseDCTFWebDownload : public TnEnvelopeJson<TResponseDCTFWebDownloadDados> {
 public:
  using TDadosDownload = TResponseDCTFWebDownloadDados;
};

}  // namespace corvane
