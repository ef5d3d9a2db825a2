#pragma once
// The occurrences a return carries (lot, send or event level), in the order
// read, and what they mean for a transaction: the status the occurrence
// codes give (MENSAGEMSISTEMAESOCIAL) and the transaction's rows of
// ESOCIALTRANSACAORETORNO. The transmission steps also queue through it, in
// their statement block, the replacement of a transaction's occurrences by
// one error: of the event in hand, of a batch row, of a batch's events.
#include <cstdint>
#include <string>
#include <vector>

namespace fw {
class TBlockCommand;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// PegarStatusTransacaoPelaOcorrencias without an opinion.
inline constexpr int kStatusSemOpiniao = 19;

// TIPO of ESOCIALTRANSACAORETORNO.
inline constexpr int kTipoOcorrenciaNenhum = 0;
inline constexpr int kTipoOcorrenciaErro = 1;
inline constexpr int kTipoOcorrenciaAdvertencia = 2;

struct TneSocialOcorrencia {
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string codigo;
  std::string descricao;
  int tipo = kTipoOcorrenciaNenhum;
  std::string localizacao;
  std::string mensagem;  // free text shown to the user (MENSAGEMUSUARIO)
};

class TnListaeSocialOcorrencias {
 public:
  void Adicionar(TneSocialOcorrencia ocorrencia) { itens_.push_back(std::move(ocorrencia)); }
  const std::vector<TneSocialOcorrencia>& Itens() const { return itens_; }
  std::size_t Count() const { return itens_.size(); }
  void Limpar() { itens_.clear(); }
  // The transaction's occurrences, in list order.
  std::vector<TneSocialOcorrencia> DaTransacao(std::int64_t codigoTransacao) const;

  // The status MENSAGEMSISTEMAESOCIAL gives the first of the transaction's
  // occurrence codes it holds; kStatusSemOpiniao when it holds none (also
  // for a code that is not a number).
  int PegarStatusTransacaoPelaOcorrencias(fw::TnDMConexao& conexao, std::int64_t codigoTransacao) const;

  // Replaces the transaction's rows of ESOCIALTRANSACAORETORNO by its
  // occurrences of the list, SEQ from 1 in list order, in transaction 1.
  void GravarOcorrenciasTransacao(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao) const;

 // What the steps' statements are about: the company, the batch row and
  // the event in hand (0: none).
  void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
  int CodigoEmpresa() const { return codigoEmpresa_; }
  void SetCodigoTransacaoLote(std::int64_t codigo) { codigoTransacaoLote_ = codigo; }
  std::int64_t CodigoTransacaoLote() const { return codigoTransacaoLote_; }
  void SetCodigoTransacao(std::int64_t codigo) { codigoTransacao_ = codigo; }
  std::int64_t CodigoTransacao() const { return codigoTransacao_; }

  // Queued in the block: the occurrences of the event in hand go, and one
  // error occurrence carrying the message (code "0", TIPO 1, the message as
  // its description and its user message) takes their place.
  void MontarSqlExcluirOcorrencias(fw::TBlockCommand& bloco) const;
  void MontarSqlInserirOcorrenciaErro(fw::TBlockCommand& bloco, const std::string& mensagem) const;
  // The same for the batch row.
  void MontarSqlExcluirOcorrenciasLote(fw::TBlockCommand& bloco) const;
  void MontarSqlInserirOcorrenciaErroLote(fw::TBlockCommand& bloco, const std::string& mensagem) const;
  // The same for every event linked to the batch.
  void MontarSqlExcluirOcorrenciasEventosLote(fw::TBlockCommand& bloco) const;
  void MontarSqlInserirOcorrenciaErroEventosLote(fw::TBlockCommand& bloco, const std::string& mensagem) const;
  // A failed exchange of the batch: its events' occurrences (when eventos)
  // and then the batch row's are replaced by one error carrying the message.
  void MontarSqlFalhaLote(fw::TBlockCommand& bloco, const std::string& mensagem, bool eventos) const;
  // The list written as the steps collected it: whenever the transaction
  // changes, its rows go and the sequence starts again at 1.
  void MontarSqlGravarOcorrencias(fw::TBlockCommand& bloco) const;

 private:
  void ExcluirOcorrenciasDe(fw::TBlockCommand& bloco, const char* condicao, std::int64_t codigo) const;
  void InserirErroDe(fw::TBlockCommand& bloco, const char* condicao, std::int64_t codigo,
                     const std::string& mensagem) const;

  std::vector<TneSocialOcorrencia> itens_;
  int codigoEmpresa_ = 0;
  std::int64_t codigoTransacaoLote_ = 0;
  std::int64_t codigoTransacao_ = 0;
};

}  // namespace bookkeeping
