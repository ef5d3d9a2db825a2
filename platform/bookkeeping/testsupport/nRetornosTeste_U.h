#pragma once
// Answers of the eSocial services built to their official layouts
// (nRetornosLoteESocial_U) for the tests of the return readers and of the
// loopback server, with the tests' employer, and the SOAP answers around them.
#include <string>
#include <vector>

#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"

namespace bookkeeping::teste {

using TnOcorrenciaTeste = TnOcorrenciaRetorno;
using TnEventoRetornoTeste = TnEventoRetornoLote;

inline const TnInscricao kEmpregadorTeste{1, "12345678"};

// RetornoEvento-v1_2_1; recibo empty: no receipt.
inline std::string RetornoEventoTeste(int cdResposta, const std::string& recibo,
                                      const std::vector<TnOcorrenciaTeste>& ocorrencias = {},
                                      const std::string& dhProcessamento = "2024-05-06T07:08:09.123-03:00") {
  return MontarRetornoEventoESocial(kEmpregadorTeste, cdResposta, recibo, ocorrencias, dhProcessamento);
}

// RetornoEnvioLoteEventos-v1_1_0.
inline std::string RetornoEnvioTeste(int cdResposta, const std::string& protocolo,
                                     const std::vector<TnOcorrenciaTeste>& ocorrencias = {}) {
  return MontarRetornoEnvioLoteESocial(kEmpregadorTeste, {1, "12345678000195"}, cdResposta, protocolo, ocorrencias);
}

// RetornoProcessamentoLote-v1_3_0: one retornoEvento per event.
inline std::string RetornoProcessamentoTeste(int cdResposta, const std::vector<TnEventoRetornoTeste>& eventos,
                                             const std::vector<TnOcorrenciaTeste>& ocorrencias = {}) {
  return MontarRetornoProcessamentoLoteESocial(cdResposta, eventos, ocorrencias);
}

// The SOAP answer of an operation, its result holding the document (prefixed
// and indented, or not); the loopback server's.
inline std::string RespostaSOAPTeste(const std::string& operacao, const std::string& documento, bool prefixos = false) {
  const std::string d = XmlSemDeclaracao(documento);
  if (prefixos)
    return "<?xml version=\"1.0\"?>\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">\n  "
           "<s:Body>\n    <w:" + operacao + "Response xmlns:w=\"urn:servico\">\n      <w:" + operacao +
           "Result>\n        " + d + "\n      </w:" + operacao + "Result>\n    </w:" + operacao +
           "Response>\n  </s:Body>\n</s:Envelope>";
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" + operacao +
         "Response xmlns=\"urn:servico\"><" + operacao + "Result>" + d + "</" + operacao + "Result></" + operacao +
         "Response></soap:Body></soap:Envelope>";
}

inline std::string FalhaSOAPTeste(const std::string& texto) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
         "<faultcode>soap:Server</faultcode><faultstring>" + texto +
         "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
}

}  // namespace bookkeeping::teste
