#pragma once
// What one event's return (RetornoEvento) records for its transaction: the
// status, receipt, response code and return date, the return itself
// (compressed, ESOCIALXML.XMLRETORNO), its occurrences, and the event's line
// in the lot's event list. The lot readers call it for every event a
// processing return carries.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nListaeSocialOcorrencias_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// One event of a lot as its return left it.
struct TnEventoLote {
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  int status = 0;
  int resultadoInteiro = 0;  // the return's cdResposta (-1 when missing)
  std::string resultadoTexto;  // the receipt, when one was given
  std::string xmlRetorno;      // the event's return document
  bool reagendar = false;      // the service failed on its side: send again
  std::optional<fw::TnDataHora> dataProcessamento;  // the return's processing time, when given
};
using TnListaEventosLote = std::vector<TnEventoLote>;

// Rubrics and workers' CPFs the transmission service follows after a lot
// (the table of rubrics, the closing events); carried for it.
struct TnRubricaRetornoEventoLote {
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string codigoRubrica;
  std::string idTabelaRubrica;
};
using TnListaRubricasRetornoEventoLote = std::vector<TnRubricaRetornoEventoLote>;
struct TnCPFEventoFechamento {
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string cpf;
};
using TnListaCPFEventoFechamento = std::vector<TnCPFEventoFechamento>;

// cdResposta of an event's processing.
inline constexpr int kRespostaEventoSucesso = 201;
inline constexpr int kRespostaEventoAdvertencia = 202;

// The status an event's processing cdResposta gives by itself: 8 for 201,
// 15 for 202; nullopt for the others, which the occurrences decide.
std::optional<int> StatusEventoPelaResposta(int cdResposta);

class TneSocialXmlRetorno;

// What an event's return says, as its reader found it.
struct TnRetornoEventoLido {
  int cdResposta = -1;                   // -1: missing or not a number
  std::optional<int> statusPelaResposta;  // nullopt: the occurrences decide
  std::string recibo;                     // empty: none given
  std::optional<fw::TnDataHora> dataRetorno;
};

class TneSocialControleEvento {
 public:
  explicit TneSocialControleEvento(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  virtual ~TneSocialControleEvento() = default;
  TneSocialControleEvento(const TneSocialControleEvento&) = delete;
  TneSocialControleEvento& operator=(const TneSocialControleEvento&) = delete;

  // The inputs of the next ProcessarRetorno.
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string xmlRetorno;  // the RetornoEvento document
  std::string evento;      // "S-1000"
  int tentativas = 0;      // NUMTENTAENVIOCONSULTALOTE of the transaction
  TnListaeSocialOcorrencias* ocorrencias = nullptr;
  TnListaRubricasRetornoEventoLote* rubricas = nullptr;
  TnListaCPFEventoFechamento* cpfs = nullptr;
  TnListaEventosLote* eventosLote = nullptr;

  // Records the return in the caller's transaction 1 (or one of its own);
  // raises EnXmlRetorno for a return that does not read, and records nothing
  // then. The status: 8 for cdResposta 201, 15 for 202, else the status the
  // occurrence codes give, else 3.
  int ProcessarRetorno();

  // Set when the processed transaction was the reset of the test base
  // (operation 99): the query step then restarts the company's environment.
  bool ReiniciarAmbiente() const { return reiniciar_; }
  void LimparReiniciarAmbiente() { reiniciar_ = false; }

 protected:
  // Reads the loaded return (RetornoEvento-v1_2_1 here), adding its
  // occurrences to the list; EnXmlRetorno when it is not such a return.
  virtual TnRetornoEventoLido LerRetorno(const TneSocialXmlRetorno& retorno, TnListaeSocialOcorrencias& lista) const;
  // One occurrence of this event's return.
  void AdicionarOcorrencia(TnListaeSocialOcorrencias& lista, std::string codigo, std::string descricao, int tipo,
                           std::string localizacao) const;

 private:
  fw::TnDMConexao& conexao_;
  bool reiniciar_ = false;
};

// The text's whole number; padrao for an empty, non-numeric or too long one.
int InteiroRetorno(const std::string& texto, int padrao);

// "2024-05-06T07:08:09.123-03:00" as the local date-time it names (the zone
// dropped); nullopt when it is no date-time.
std::optional<fw::TnDataHora> LerDataHoraRetorno(std::string_view texto);

}  // namespace bookkeeping
