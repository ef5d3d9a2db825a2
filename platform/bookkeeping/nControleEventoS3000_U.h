#pragma once
// The exclusion of sent eSocial events (S-3000): which events it excludes,
// whether one is already on its way, and the recording of the exclusion of
// the rows a list hands over:
//
//   TnRuveSocialControleEventoS3000 s3000(esocial);
//   s3000.PrepararEventoS3000Manualmente(lista);  // ticked rows, else the current one
//
// When an S-3000 is processed, the event-return controller marks the
// transaction it excluded as excluded (9).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnESocial;

inline constexpr const char* kEventoExclusaoESocial = "S-3000";

// Refusals of an exclusion (the message names event and transaction).
class EnExclusaoEvento : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The S-1.3 layout's infoExclusao rules, by the excluded event's code.
namespace TnRegrasExclusaoS3000 {
// The non-periodic S-2190 to S-2420, S-8200, S-8299 and the periodic
// S-1200 to S-1280 and S-1300.
bool Excluivel(std::string_view evento);
// ideTrabalhador: the non-periodic ones and S-1200 to S-1210.
bool ComTrabalhador(std::string_view evento);
// ideFolhaPagto: S-1200 to S-1280 and S-1300.
bool ComFolha(std::string_view evento);
// indApuracao: S-1200, S-1202, S-1207, S-1280, S-1300.
bool ComIndApuracao(std::string_view evento);
}  // namespace TnRegrasExclusaoS3000

// What the exclusion of an admission asks of the worker's preliminary
// admission (S-2190): whether its processed transactions are excluded too,
// and the identifiers that select them.
struct TnExclusaoS2190Relacionada {
  bool excluir = false;
  std::string cpf;
  std::string matricula;
  int contrato = 0;
  bool pular = false;  // leave the row alone
};

class TnRuveSocialControleEventoS3000 {
 public:
  explicit TnRuveSocialControleEventoS3000(TnESocial& esocial) : esocial_(esocial) {}

  // Raises EnExclusaoEvento naming the event when S-3000 does not exclude it.
  static void ValidarExclusaoEventoLeiauteSimplicado(int codigoEmpresa, std::string_view evento);
  // Whether an S-3000 of the transaction is scheduled, in a lot or sent and
  // not processed yet; with levantar, raises EnExclusaoEvento instead.
  bool TemExclusaoEmAndamento(int codigoEmpresa, std::int64_t codigoTransacao, bool levantar) const;
  // For the dataset's current row (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO,
  // EVENTO): an S-2200 or S-2300 whose contract has a processed S-2190
  // (same contract in ESOCIALDADOSS2190) asks for that one's exclusion too.
  TnExclusaoS2190Relacionada ValidarExclusaoEventoLeiauteSimplicadoNT062022(const fw::TnClientDataSet& linha) const;
  // One S-3000 transaction per row (the ticked ones, SELECIONADO 1, else the
  // current row), its key row naming the excluded transaction and the
  // worker's CPF. Every row is checked first (processed with a receipt, an
  // event S-3000 excludes, no exclusion in progress); one refusal records
  // nothing. Answers the new transactions' codes.
  std::vector<std::int64_t> PrepararEventoS3000Manualmente(const fw::TnClientDataSet& dados);
  // The S-3000 of one transaction, checked as above: the worker's CPF from
  // the excluded event's key, else `cpf`, else the XML it was sent with;
  // `origem` (empty: the excluded event and transaction) goes to
  // ORIGEMTRANSACAO. Joins the caller's transaction 1. Answers the new code.
  std::int64_t PrepararEventoS3000(int codigoEmpresa, std::int64_t codigoTransacao, const std::string& cpf,
                                   std::string_view origem = {});

 private:
  TnESocial& esocial_;
};

// Marks excluded (9) the transactions the processed S-3000 excluded (its
// key rows' CODIGOESOCIALTRANSACAOEXC), in the caller's transaction.
void MarcarExcluidosPeloS3000(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoS3000);

class TnRuveSocialGravarEventoS2190 {
 public:
  // The keys the worker's preliminary record (FUNCCONTRATOPRE) is kept
  // under: the registration (trimmed) and the contract as the admission's
  // first step reserved them.
  static std::string TratarMatricula(int codigoEmpresa, std::string_view matricula);
  static int TratarContrato(int codigoEmpresa, int contrato);
  // Marks the worker's preliminary record integrated ('1') by company, CPF
  // (as typed or as digits), registration and contract, in the caller's
  // transaction.
  static void MarcarPreliminarIntegrado(fw::TnDMConexao& conexao, int codigoEmpresa, const std::string& cpf,
                                        const std::string& matricula, int contrato);
  // The worker's S-2190 transactions in status 8 or 15 (CODIGOEMPRESA,
  // CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO), by CPF, eSocial
  // registration and contract.
  static std::unique_ptr<fw::TnClientDataSet> PegarDataSetTransacaoS2190Processado(fw::TnDMConexao& conexao,
                                                                              int codigoEmpresa,
                                                                              const std::string& cpf,
                                                                              const std::string& matricula,
                                                                              int contrato);
};

}  // namespace bookkeeping
