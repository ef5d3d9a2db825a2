#pragma once
// The table objects of a person's multiple employment links (MULTIPLOVINCULO
// and its four details): the modules fill one object's parameters with the
// row's values and run its save operation before the row is posted, or its
// delete operation before it is deleted. A refusal raises EnRegraFolha and
// stops the post; deleting refuses nothing.
//
//   TnTabMultVinculoFunc tab;
//   tab.Parametros().SetTipoMultVinculo(1).SetCPF("123.456.789-09")...;
//   tab.Gravar();
//
// Competences are the months' first days; an empty (zero) end is
// open-ended. The statements read the current context's connection with
// bound parameters.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr const char* kMsgMultVincCompetFinalMenor =
    "A Competência Final não pode ser menor que a Competência Inicial.";
inline constexpr const char* kMsgMultVincCompetSobreposta =
    "Já existe um período deste vínculo que contempla as competências informadas.";
inline constexpr const char* kMsgMultVincVigenciaFinalMenor =
    "O Fim da Vigência não pode ser menor que o Início da Vigência.";
inline constexpr const char* kMsgMultVincVigenciaSobreposta =
    "Já existe um contrato com esta outra empresa cuja vigência contempla o período informado.";
// Filled with the contract's start and end ("em aberto" when open-ended).
inline constexpr const char* kMsgMultVincBaseForaVigencia =
    "As competências das bases devem estar dentro da vigência do contrato fora do Tavirel (%s a %s).";
inline constexpr const char* kMsgMultVincBaseSobreposta =
    "Já existem bases deste contrato fora do Tavirel que contemplam as competências informadas.";

// The values a module hands over (each object reads those of its table).
// The previous values are the row's key as it was read (zero for a new
// row): the row itself does not collide with its own range.
class TnParamMultVinculo {
 public:
  TnParamMultVinculo& SetTipoMultVinculo(int v) { tipoMultVinculo = v; return *this; }
  TnParamMultVinculo& SetCPF(std::string v) { cpf = std::move(v); return *this; }
  TnParamMultVinculo& SetTipoVinculo(int v) { tipoVinculo = v; return *this; }
  TnParamMultVinculo& SetCodigoEmpresa(int v) { codigoEmpresa = v; return *this; }
  TnParamMultVinculo& SetCodigoFuncContr(int v) { codigoFuncContr = v; return *this; }
  TnParamMultVinculo& SetCodigoTerc(int v) { codigoTerc = v; return *this; }
  TnParamMultVinculo& SetCodigoOutEmp(int v) { codigoOutEmp = v; return *this; }
  TnParamMultVinculo& SetDataInicial(fw::TnData v) { dataInicial = v; return *this; }
  TnParamMultVinculo& SetDataFinal(fw::TnData v) { dataFinal = v; return *this; }
  TnParamMultVinculo& SetCompetInicial(fw::TnData v) { competInicial = v; return *this; }
  TnParamMultVinculo& SetCompetFinal(fw::TnData v) { competFinal = v; return *this; }
  TnParamMultVinculo& SetDataInicialAnterior(fw::TnData v) { dataInicialAnterior = v; return *this; }
  TnParamMultVinculo& SetCompetInicialAnterior(fw::TnData v) { competInicialAnterior = v; return *this; }
  TnParamMultVinculo& SetCompetFinalAnterior(fw::TnData v) { competFinalAnterior = v; return *this; }
  TnParamMultVinculo& SetVerificarPendenciasAntesDeletar(bool v) { verificarPendenciasAntesDeletar = v; return *this; }

  int tipoMultVinculo = 0;
  std::string cpf;
  int tipoVinculo = 0;
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  int codigoTerc = 0;
  int codigoOutEmp = 0;
  fw::TnData dataInicial, dataFinal;        // an outside contract's validity
  fw::TnData competInicial, competFinal;    // a competence range
  fw::TnData dataInicialAnterior;           // an outside contract's start as read
  fw::TnData competInicialAnterior, competFinalAnterior;
  bool verificarPendenciasAntesDeletar = false;
};

class TnTabMultVinculoBase {
 public:
  virtual ~TnTabMultVinculoBase() = default;
  TnParamMultVinculo& Parametros() { return parametros_; }
  virtual void Gravar() {}
  virtual void Deletar() {}

 protected:
  TnParamMultVinculo parametros_;
};

// The person (master row).
class TnTabMultVinculo : public TnTabMultVinculoBase {};

// A contract of this system whose bases are added up: its ranges of one
// link (person, kind of link, company, contract) do not overlap.
class TnTabMultVinculoFunc : public TnTabMultVinculoBase {
 public:
  void Gravar() override;
};

// The same for a third party's contract.
class TnTabMultVinculoTerc : public TnTabMultVinculoBase {
 public:
  void Gravar() override;
};

// A contract with an employer outside this system: its validity does not
// overlap another contract of the person with the same employer.
class TnTabMultVinculoForaTavirel : public TnTabMultVinculoBase {
 public:
  void Gravar() override;
};

// The bases of an outside contract per range of competences.
class TnTabMultVinculoForaTavirelBase : public TnTabMultVinculoBase {
 public:
  void Gravar() override;
};

// The competence check of a bases row: its range lies within the outside
// contract's validity (by month) and overlaps no other range of the
// contract.
class TnInsMultVincForaTavirelBase {
 public:
  TnParamMultVinculo& Parametros() { return parametros_; }
  void VerificarDataCompetencia();

 private:
  TnParamMultVinculo parametros_;
};

// The CPF's digits, "0" when it has none: two CPFs written with and
// without punctuation compare equal.
std::string CPFSomenteDigitos(std::string_view cpf);

}  // namespace payroll
