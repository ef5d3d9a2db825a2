#pragma once
// The values the IRRF conference compares, one per group of a beneficiary
// (its caption, sub-group, description, order and the system's and the
// government's amounts), the kinds of beneficiary, and how the identifier of
// an S-5002 payment row (IDEDMDEV) names the contract or third party it was
// paid to ("FP-123" is 123).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"

namespace ostrel {

enum class TnTipoPessoa : unsigned char {
  tpFuncionario = 0,   // a worker: CPF and contract code
  tpTerceiro = 1,      // a third party paid for services
  tpBeneficiario = 2,  // a beneficiary of the EFD-Reinf side
};

// The step log's writer.
using TAddLogProcesso = std::function<void(const std::string& mensagem)>;

class TnDadoValor {
 public:
  TnDadoValor() { LimparVariaveis(); }
  void LimparVariaveis();

  int Escrituracao() const { return FEscrituracao; }
  void SetEscrituracao(int v) { FEscrituracao = v; }
  const std::string& Grupo() const { return FGrupo; }
  void SetGrupo(std::string v) { FGrupo = std::move(v); }
  const std::string& SubGrupo() const { return FSubGrupo; }
  void SetSubGrupo(std::string v) { FSubGrupo = std::move(v); }
  int Ordem() const { return FOrdem; }
  void SetOrdem(int v) { FOrdem = v; }
  int SubOrdem() const { return FSubOrdem; }
  void SetSubOrdem(int v) { FSubOrdem = v; }
  const std::string& DescrValor() const { return FDescrValor; }
  void SetDescrValor(std::string v) { FDescrValor = std::move(v); }
  const fw::TnDecimal& ValorTavirel() const { return FValorTavirel; }
  void SetValorTavirel(fw::TnDecimal v) { FValorTavirel = v; }
  const fw::TnDecimal& ValoreSocial() const { return FValoreSocial; }
  void SetValoreSocial(fw::TnDecimal v) { FValoreSocial = v; }

 private:
  int FEscrituracao = 0;
  std::string FGrupo;
  std::string FSubGrupo;
  int FOrdem = 0;
  int FSubOrdem = 0;
  std::string FDescrValor;
  fw::TnDecimal FValorTavirel;
  fw::TnDecimal FValoreSocial;
};

// What a payment row's identifier says of its beneficiary's code.
struct TnCodigoDemonstrativo {
  enum class Leitura {
    Codigo,       // the designated part is the code
    Padrao,       // parts, but not 2, 5 or 7 of them: the default code
    NaoNumerico,  // the designated part is no integer: the default code, logged
    SemCodigo,    // empty or without "-": the code is looked up by CPF
  };
  Leitura leitura = Leitura::SemCodigo;
  int codigo = 0;     // with Codigo
  std::string parte;  // the designated part, with Codigo and NaoNumerico
};

// Split at "-": with 2 or 5 parts the second names the code, with 7 parts
// the fourth.
TnCodigoDemonstrativo LerCodigoDemonstrativo(std::string_view idedmdev);

// The contract or third party an S-5002 payment row was paid to: the code
// its identifier names; with no code in it, by CPF, the company's highest
// contract not terminated, else the highest third party of that CPF whom the
// company paid (TERCEIROPGTO: a CPF registered twice never gives a third
// party of another company); else the default. A designated part that is no
// integer names the company's contract of that eSocial registration (the
// payroll's own identifiers, "FP202503-DEMO0001"); with none it keeps the
// default and says so in the log.
int ExtrairCodigoPessoaIRRF(std::string_view idedmdev, std::string_view cpf, int empresa, int padrao,
                            const TAddLogProcesso& log);

// How one row counts in a sum of the conference: +1 added, -1 subtracted, 0
// left out. An EFD-Reinf beneficiary's rows always add. Otherwise receita
// "356201" takes only incidences 14 and 34 and every other receita all but
// those; a worker's system amounts (VALORTAVIREL) subtract the discounts of
// taxable incidences (9, 11, 12, 13 of type 3), the earnings of deduction and
// withheld-tax incidences (31-33, 41-43 of types 1 and 2) and, for the
// vacation advances of structures 97.09.01 to 97.09.06, the earnings; a third
// party's subtract the discounts (types 3 and 6) of incidence 11.
int SinalLinhaIRRF(TnTipoPessoa tipo, std::string_view coluna, std::string_view receita, int incidencia,
                   int tipoEvento, std::string_view estrutura);

// A worker's total of VALORTAVIREL or VALORESOCIAL below 0 is 0; other
// columns and persons keep the sign.
fw::TnDecimal TotalIRRF(TnTipoPessoa tipo, std::string_view coluna, const fw::TnDecimal& total);

// The 21 compared values of a beneficiary, in the order of the listing: the
// routine that builds each (its name goes to the step log), its group and
// description, and its order number. The withheld tax is numbered first and
// takes 8; the others take 1 to 7 and 9 to 21 in listing order.
struct TnGrupoIRRF {
  const char* rotina;
  const char* grupo;
  const char* descricao;
  int ordem;
};
inline constexpr int kOrdemImpostoRetidoIRRF = 8;
const std::vector<TnGrupoIRRF>& GruposIRRF();

// The step log's line before a value goes into the list: "A" and the
// routine's name padded to 25 characters, then ")".
std::string LinhaLogGrupoIRRF(std::string_view rotina);

// The step-log line of an identifier whose designated part is no integer.
std::string MensagemDemonstrativoNaoNumerico(std::string_view idedmdev, int padrao);

}  // namespace ostrel
