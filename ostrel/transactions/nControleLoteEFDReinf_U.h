#pragma once
// The EFD-Reinf lot's answers: the batch service answers the send and each
// query with the same retornoLoteEventosAssincrono document (protocol,
// status, occurrences and, once processed, each event's totalizer), read as
// the eSocial lot's are and each event recorded by TnEFDReinfControleEvento.
//
// The status codes (our reading of the service's manual): the send's
// cdResposta 1 (received) gives 4, 99 (the service failed) 14, any other 3;
// the query's 1 (in processing) keeps 4 and adds the waiting occurrence,
// 2 (processed) and 3 (processed, events with occurrences) give 8, 99 gives
// 14, any other (7, refused by its layout) 3.
#include "nControleLoteeSocial_U.h"

namespace ostrel {

inline constexpr int kRespostaLoteReinfEmProcessamento = 1;
inline constexpr int kRespostaLoteReinfProcessado = 2;
inline constexpr int kRespostaLoteReinfProcessadoOcorrencias = 3;
inline constexpr int kRespostaLoteReinfErroServidor = 99;

// The EFD-Reinf lot's status from the send's and the query's cdResposta.
int StatusLoteEnvioEFDReinf(int cdResposta);
int StatusLoteConsultaEFDReinf(int cdResposta);

class TnControleLoteEFDReinf : public TnControleLoteeSocial {
 public:
  explicit TnControleLoteEFDReinf(fw::TnDMConexao& conexao);

  int PegarStatusLoteEnvio() override;
  int PegarStatusLoteConsulta() override;
};

}  // namespace ostrel
