#pragma once
// The replies of the automations service, mapped by member name
// (nRuvModeloJson_U.h): the client registration ("cliente"), the token
// ("Autenticacao/token"), the queue ("fila/inserir", "fila/buscar-status",
// the FGTS Digital guides' status) and the documents, and the models of the
// "dadosAdicionais" texts the callers read. Each envelope holds "sucesso",
// "dados" and "mensagens"; the data classes' fields are public.
#include <cstdint>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvModeloJson_U.h"

namespace corvane {

struct TResponseClienteTokenAPIAutomatizacoesDados {
  std::string chaveSecreta;
  void Mapear(const TnLeitorJson& m) { m.Campo("FChaveSecreta", chaveSecreta); }
};
class TResponseClienteTokenAPIAutomatizacoes : public TnEnvelopeJson<TResponseClienteTokenAPIAutomatizacoesDados> {
 public:
  using TDados = TResponseClienteTokenAPIAutomatizacoesDados;
};

struct TResponseTokenAPIAutomatizacoesDados {
  std::string bearerToken;
  TnDataHoraJson expiresIn;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FBearerToken", bearerToken);
    m.Campo("FExpiresIn", expiresIn);
  }
};
class TResponseTokenAPIAutomatizacoes : public TnEnvelopeJson<TResponseTokenAPIAutomatizacoesDados> {
 public:
  using TDados = TResponseTokenAPIAutomatizacoesDados;
};

struct TFila {
  std::int64_t id = 0;
  void Mapear(const TnLeitorJson& m) { m.Campo("FId", id); }
};
struct TResponseAPIAutomatizacoesDados {
  std::int64_t requisicaoid = 0;
  std::vector<TFila> fila;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FRequisicaoid", requisicaoid);
    m.Campo("FFila", fila);
  }
};
class TResponseAPIAutomatizacoes : public TnEnvelopeJson<TResponseAPIAutomatizacoesDados> {
 public:
  using TDados = TResponseAPIAutomatizacoesDados;
};

// The seven members of a queue item's status.
struct TResponseAPIAutoBuscarStatus_Dados {
  std::int64_t id = 0;
  std::string etapa;
  std::int64_t status = 0;
  std::string descricaoEtapa;
  std::string descricaoStatus;
  std::string informacao;
  std::string dadosAdicionais;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FId", id);
    m.Campo("FEtapa", etapa);
    m.Campo("FStatus", status);
    m.Campo("FDescricaoEtapa", descricaoEtapa);
    m.Campo("FDescricaoStatus", descricaoStatus);
    m.Campo("FInformacao", informacao);
    m.Campo("FDadosAdicionais", dadosAdicionais);
  }
};
class TResponseAPIAutoBuscarStatus : public TnEnvelopeJson<std::vector<TResponseAPIAutoBuscarStatus_Dados>> {};

struct TDocumentos {
  std::int64_t tipoDocumento = 0;
  std::string arquivo;
  double valor = 0;
  std::string documentoIdKiv;
  std::string arquivoIdKiv;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FTipoDocumento", tipoDocumento);
    m.Campo("FArquivo", arquivo);
    m.Campo("FValor", valor);
    m.Campo("FDocumentoIdKiv", documentoIdKiv);
    m.Campo("FArquivoIdKiv", arquivoIdKiv);
  }
};
struct TResponseStatusFGTSDigitalDados : TResponseAPIAutoBuscarStatus_Dados {
  std::vector<TDocumentos> documentos;
  void Mapear(const TnLeitorJson& m) {
    TResponseAPIAutoBuscarStatus_Dados::Mapear(m);
    m.Campo("FDocumentos", documentos);
  }
};
class TResponseStatusFGTSDigital : public TnEnvelopeJson<std::vector<TResponseStatusFGTSDigitalDados>> {
 public:
  using TDados = TResponseStatusFGTSDigitalDados;
};

struct TDadosDownload {
  std::int64_t filaId = 0;
  std::string tipoDocumentoNaAutomatizacao;
  std::string dadosAdicionais;  // itself a JSON text (TDadosAdicionaisDownload)
  std::string arquivo;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FFilaId", filaId);
    m.Campo("FTipoDocumentoNaAutomatizacao", tipoDocumentoNaAutomatizacao);
    m.Campo("FDadosAdicionais", dadosAdicionais);
    m.Campo("FArquivo", arquivo);
  }
};
class TResponseAPIAutomatizacoesDownload : public TnEnvelopeJson<std::vector<TDadosDownload>> {};

struct TResumoCalculo {
  double saldoFgtsRescisorio = 0;
  double multaRescisoria = 0;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FSaldoFgtsRescisorio", saldoFgtsRescisorio);
    m.Campo("FMultaRescisoria", multaRescisoria);
  }
};
struct TFichasRemuneracao {
  std::string competencia;
  std::string valorRemuneracao;
  std::string valorRemuneracao13;
  std::string valorRemuneracaoSuspensa;
  std::string valorRemuneracao13Suspenso;
  double fgtsAtualizado = 0;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FCompetencia", competencia);
    m.Campo("FValorRemuneracao", valorRemuneracao);
    m.Campo("FValorRemuneracao13", valorRemuneracao13);
    m.Campo("FValorRemuneracaoSuspensa", valorRemuneracaoSuspensa);
    m.Campo("FValorRemuneracao13Suspenso", valorRemuneracao13Suspenso);
    m.Campo("FFgtsAtualizado", fgtsAtualizado);
  }
};
struct TFichaFinanceira {
  TResumoCalculo resumoCalculo;
  std::string dataDesligamento;
  std::vector<TFichasRemuneracao> fichasRemuneracao;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FResumoCalculo", resumoCalculo);
    m.Campo("FDataDesligamento", dataDesligamento);
    m.Campo("FFichasRemuneracao", fichasRemuneracao);
  }
};
struct TDadosAdicionais {
  TFichaFinanceira fichaFinanceira;
  void Mapear(const TnLeitorJson& m) { m.Campo("FFichaFinanceira", fichaFinanceira); }
};
struct TDadosAdicionaisGuia {
  double retornoValorGuiaSite = 0;
  void Mapear(const TnLeitorJson& m) { m.Campo("FRetornoValorGuiaSite", retornoValorGuiaSite); }
};
struct TDadosAdicionaisDownload {
  std::int64_t tipoDocumentoKiv = 0;
  TnDataHoraJson dataVencimento;
  double valor = 0;
  std::string documentoIdKiv;
  std::string arquivoIdKiv;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FTipoDocumentoKiv", tipoDocumentoKiv);
    m.Campo("FDataVencimento", dataVencimento);
    m.Campo("FValor", valor);
    m.Campo("FDocumentoIdKiv", documentoIdKiv);
    m.Campo("FArquivoIdKiv", arquivoIdKiv);
  }
};

}  // namespace corvane
