#pragma once
// The replies of the FAP service, mapped by member name
// (nRuvModeloJson_U.h): the token ("/api/v1/Autenticacao/token"), the years
// it can query ("/api/v1/AnoLiberado"), the queue ("/api/v1/Fila", the
// insertion and the item's step) and the establishments' values
// ("/api/v1/Valor"). Each envelope holds "sucesso", "mensagens" (Mensagens
// joins them), "status" and "dados".
#include <cstdint>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvModeloJson_U.h"

namespace corvane {

// The envelope of every FAP reply: "sucesso", "mensagens", "status" and the "dados" of its kind.
template <class TDadosFAP>
class TnRuvResponsePadraoFAP : public TnEnvelopeJson<TDadosFAP> {
 public:
  using TDados = TDadosFAP;
  std::int64_t Status() const { return FStatus; }
  void Mapear(const TnLeitorJson& m) {
    TnEnvelopeJson<TDadosFAP>::Mapear(m);
    m.Campo("FStatus", FStatus);
  }

 private:
  std::int64_t FStatus = 0;
};

struct TnRuvDadosTokenFAP {
  std::string acessToken;
  TnDataHoraJson expiresIn;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FAcessToken", acessToken);
    m.Campo("FExpiresIn", expiresIn);
  }
};
class TnRuvResponseTokenFAP : public TnRuvResponsePadraoFAP<TnRuvDadosTokenFAP> {};

struct TnRuvDadosFAPConsultarAno {
  std::int64_t ano = 0;
  void Mapear(const TnLeitorJson& m) { m.Campo("FAno", ano); }
};
class TnRuvResponseFAPConsultarAno : public TnRuvResponsePadraoFAP<std::vector<TnRuvDadosFAPConsultarAno>> {};

struct TnRuvDadosFAPAdicionarFila {
  std::int64_t id = 0;
  void Mapear(const TnLeitorJson& m) { m.Campo("FId", id); }
};
class TnRuvResponseFAPAdicionarFila : public TnRuvResponsePadraoFAP<TnRuvDadosFAPAdicionarFila> {};

struct TnRuvDadosFAPEtaparFila {
  std::string inscricaoFederalCertificado;
  std::string cnpjRaiz;
  std::string dataHoraSolicitacao;
  std::int64_t status = 0;
  std::int64_t etapa = 0;
  std::string mensagemStatus;
  std::int64_t anoVigencia = 0;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FInscricaoFederalCertificado", inscricaoFederalCertificado);
    m.Campo("FCnpjRaiz", cnpjRaiz);
    m.Campo("FDataHoraSolicitacao", dataHoraSolicitacao);
    m.Campo("FStatus", status);
    m.Campo("FEtapa", etapa);
    m.Campo("FMensagemStatus", mensagemStatus);
    m.Campo("FAnoVigencia", anoVigencia);
  }
};
class TnRuvResponseFAPEtaparFila : public TnRuvResponsePadraoFAP<TnRuvDadosFAPEtaparFila> {};

struct TnRuvDadosFAPConsultarValores {
  std::int64_t id = 0;
  std::string cnpjEstab;
  std::string cnpjRaiz;
  std::int64_t anoVigencia = 0;
  double percentual = 0;
  std::string dataHoraCaptura;
  void Mapear(const TnLeitorJson& m) {
    m.Campo("FId", id);
    m.Campo("FCnpjEstab", cnpjEstab);
    m.Campo("FCnpjRaiz", cnpjRaiz);
    m.Campo("FAnoVigencia", anoVigencia);
    m.Campo("FPercentual", percentual);
    m.Campo("FDataHoraCaptura", dataHoraCaptura);
  }
};
class TnRuvResponseFAPConsultarValores : public TnRuvResponsePadraoFAP<std::vector<TnRuvDadosFAPConsultarValores>> {};

}  // namespace corvane
