#pragma once
// The eSocial services' answers as their official layouts give them: an
// event's return (RetornoEvento-v1_2_1), a lot's send return
// (RetornoEnvioLoteEventos-v1_1_0) and its processing return
// (RetornoProcessamentoLote-v1_3_0). The demonstration company's processed
// lots are made of them, and the readers' tests script the loopback server
// with them; nothing here speaks to a service.
#include <string>
#include <utility>
#include <vector>

#include "nLoteEventosESocial_U.h"

namespace bookkeeping {

struct TnOcorrenciaRetorno {
  int codigo = 0;
  std::string descricao;
  int tipo = 1;             // 1 error, 2 warning
  std::string localizacao;  // empty: left out
};

// recibo empty: no receipt.
std::string MontarRetornoEventoESocial(const TnInscricao& empregador, int cdResposta, const std::string& recibo,
                                       const std::vector<TnOcorrenciaRetorno>& ocorrencias,
                                       const std::string& dhProcessamento);
// protocolo empty: no reception data.
std::string MontarRetornoEnvioLoteESocial(const TnInscricao& empregador, const TnInscricao& transmissor,
                                          int cdResposta, const std::string& protocolo,
                                          const std::vector<TnOcorrenciaRetorno>& ocorrencias);

struct TnEventoRetornoLote {
  std::string id;
  std::string retornoEvento;  // MontarRetornoEventoESocial(...)
  // The totalisers the event got: the tot's tipo ("S5001") and its event's XML.
  std::vector<std::pair<std::string, std::string>> totalizadores = {};
};
std::string MontarRetornoProcessamentoLoteESocial(int cdResposta, const std::vector<TnEventoRetornoLote>& eventos,
                                                  const std::vector<TnOcorrenciaRetorno>& ocorrencias);

}  // namespace bookkeeping
