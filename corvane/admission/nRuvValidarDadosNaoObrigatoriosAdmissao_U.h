#pragma once
// The checks of the admission wizard's "Dados Não Obrigatórios" step
// (DADOSNAOOBRIGATORIOSADMISSAO), run from the step's record check on the
// base the steps' checkers share (nRuvValidarDadosAdmissao_U.h). Besides
// refusing, it tidies the row: the apprentice, assigned-worker,
// union-leader and internship fields of other categories are cleared, and
// stay cleared when a later check refuses.
//
// Reads the step's row by field name, the staged admission's integrated
// flag and contract (ControleAdmissao()), the saved preliminary row's
// admission date and the chosen convocation (CONVOCACAOINTERMITENTE); the
// two tax-code controls the step gives it answer whether the GPS codes
// typed are of their group. Asks through nMessageDlg; refuses with a field
// error, or stops silently after the information on an origin category 410.
#include <initializer_list>
#include <memory>
#include <string>

#include "nRuvValidarDadosAdmissao_U.h"

namespace payroll {
class TnControleImposto;
}

namespace corvane {

inline constexpr const char* kMsgInscricaoINSSInvalida = "Número da inscrição no INSS inválido!";
inline constexpr const char* kMsgCPFDirigenteInvalido = "CPF informado para Dirigente Sindical é inválido!";
inline constexpr const char* kMsgCNPJDirigenteInvalido = "CNPJ informado para Dirigente Sindical é inválido!";
inline constexpr const char* kMsgAdmissaoCedenteAntes1890 =
    "A data de admissão na empresa cedente não pode ser inferior a 01/01/1890.";
inline constexpr const char* kMsgConvocacaoAntesAdmissao = "Data de convocação não pode ser \r\n menor que a Data de Admissão!";
inline constexpr const char* kPerguntaPagamentoAntesInicio = "Data de Pagamento menor que a Data Inicial! Deseja continuar?";
inline constexpr const char* kMsgPagamentoAntesInicio = "Informe uma Data de Pagamento \r\nigual ou maior que a Data Inicial!";
inline constexpr const char* kMsgDataSituacaoVazia = "O campo Data da Situação não pode estar vazio!";
inline constexpr const char* kMsgConvocacaoDepoisInicio = "A Data de Convocação deve ser \r\n menor ou igual a data: ";
inline constexpr const char* kMsgCategoriaOrigemCedido410 =
    "A Categoria do eSocial 410 não é permitida para Categoria Origem dos trabalhadores Cedidos. Revise.";

class TnRuvValidarDadosNaoObrigatoriosAdmissao : public TnRuvValidarDadosAdmissao {
 public:
  void Validar() override;

  // Bound by the step to CODIGOIMPOSTO / VARIACAOIMPOSTO and to
  // CODIGOIMPOSTO13 / VARIACAOIMPOSTO13, each limited to the GPS group.
  std::shared_ptr<payroll::TnControleImposto> FControleImposto;
  std::shared_ptr<payroll::TnControleImposto> FControleImposto13;

 private:
  int Categoria() const;
  void Limpar(std::initializer_list<const char*> campos) const;
  void ChecarInscricaoINSS() const;
  void LimparAprendiz() const;
  void LimparCedidoDirigente() const;
  void LimparEstagio() const;
  void ChecarInscricoesOrigem() const;
  void ChecarAdmissaoCedente() const;
  void ChecarConvocacao() const;
  void ChecarImpostos() const;
  void ChecarCategoriaOrigemCedido() const;
};

}  // namespace corvane
