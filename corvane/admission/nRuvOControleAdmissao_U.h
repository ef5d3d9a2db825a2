#pragma once
// The admission being staged in the wizard, kept between its steps: the keys
// the "Dados Iniciais" step reserved (company, contract, CPF, dates, ...), the
// person data copied in from an existing worker or partner, the source
// contract, the wizard's flags and the last values the admission's field
// expressions saw. One controller per user context, so that the requests of
// one web session share it and two users never meet; LimparnRuvDMFuncContratoPre
// clears it before a new admission is staged.
//
// Reads and writes nothing in the database; answers the staged values and,
// in the cloud mode, loads them into the wizard's value dictionary.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// The kinds a staged person member holds: text (empty), whole number (0),
// date (empty day 0) or real (0.0).
enum class TnTipoMembroAdmissao { Texto, Inteiro, Data, Real };

// Which step a staged person member is handed over to ("Dados Obrigatórios"
// or "Dados Não Obrigatórios"), and whether only a loaded worker (origin 1)
// gives it or a partner too.
enum class TnPassoAdmissao { Nenhum, Obrigatorio, NaoObrigatorio };

struct TnMembroPessoaAdmissao {
  const char* coluna;
  TnTipoMembroAdmissao tipo;
  TnPassoAdmissao passo;
  bool soTrabalhador;  // pushed only when the data came from a worker
};

// The staged person columns, one member each, in the loader's order.
const std::vector<TnMembroPessoaAdmissao>& MembrosPessoaAdmissao();

// The wizard's value dictionary: texts by key, keys without regard to case.
using TnValoresWizard = std::map<std::string, std::string, fw::TnMenorSemCaixa>;

// The values of a statement's named parameters, in the order the names first
// occur in its text.
struct TParamsCursoresAdmissao {
  fw::TnValores valores;
  // True when `novos` differ from the values held; the values held become
  // `novos` either way.
  bool SetValoresDiferentes(const TParamsCursoresAdmissao& novos);
};

class TnruvOControleAdmissao {
 public:
  TnruvOControleAdmissao();

  // Every member back to 0, empty and false.
  void LimparnRuvDMFuncContratoPre();
  // Cloud mode: the staged members the required / optional step shows,
  // written into the wizard's dictionary under their column names (dates
  // "dd/mm/yyyy", an empty date as an empty text). A member given only by a
  // worker is written only when the origin is a worker.
  void CarregarParamsDadosObrigatorios(TnValoresWizard& wizard) const;
  void CarregarParamsDadosNaoObrigatorios(TnValoresWizard& wizard) const;

  // The staged person member of that column (without regard to case);
  // std::out_of_range for a column that is not a member.
  const fw::TnValor& Pessoa(std::string_view coluna) const;
  // Stores the value converted to the member's kind (a null as its empty value).
  void DefinirPessoa(std::string_view coluna, const fw::TnValor& valor);

  // The staged keys.
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  int codigoEstab = 0;
  std::string matriculaESocial;
  std::string cpfFunc;
  fw::TnData dataNasc;
  fw::TnData dataAdm;
  int categESocial = 0;
  int codigoSind = 0;
  int diaContrExp = 0;
  int diaProrrogContrExp = 0;
  int formaCalculo = 0;
  int tipoVisto = 0;
  std::string pisFunc;
  std::string particPat;
  int codigoDirFerias = 0;  // the staged contract type's vacation right

  // The worker the loader found.
  int codigoEmpresaOrigem = 0;
  int codigoFuncContrOrigem = 0;

  // Flags.
  bool dadosCarregados = false;
  int origem = 0;  // 1 an existing worker, 0 a partner
  bool obrigatorioGravado = false;
  bool naoObrigatorioGravado = false;
  bool integrado = false;
  bool respostaSeguroCarregada = false;
  bool empresaMantemApolices = false;
  bool leiauteSimplificado = false;
  int empresaLeiauteSimplificado = 0;

  // What the field expressions saw last, to tell a change.
  fw::TnData dataContrExp1;
  fw::TnData dataContrExp2;
  // The days each period's clear rule saw with its end date.
  std::string diasVistosExp1;
  std::string diasVistosExp2;
  std::string ultimaCategoria;
  std::string ultimoDescontoAnual;

 private:
  void CarregarParams(TnPassoAdmissao passo, TnValoresWizard& wizard) const;
  std::map<std::string, fw::TnValor, fw::TnMenorSemCaixa> pessoa_;
};

// The current user context's controller.
TnruvOControleAdmissao& ControleAdmissao();

}  // namespace corvane
