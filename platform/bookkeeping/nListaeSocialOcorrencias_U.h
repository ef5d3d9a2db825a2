#pragma once
// The occurrences a return carries (lot, send or event level), in the order
// read, and what they mean for a transaction: the status the occurrence
// codes give (MENSAGEMSISTEMAESOCIAL) and the transaction's rows of
// ESOCIALTRANSACAORETORNO.
#include <cstdint>
#include <string>
#include <vector>

namespace fw {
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

 private:
  std::vector<TneSocialOcorrencia> itens_;
};

}  // namespace bookkeeping
