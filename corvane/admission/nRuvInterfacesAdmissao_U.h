#pragma once
// What the admission's driver asks of each table's writer: whether the
// staged contract already exists (the flag each writer hands to the next),
// and the write of its table; the union-contribution rules the admission's
// field expressions ask.
#include <memory>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class iPersistirDadosAdmissao {
 public:
  virtual ~iPersistirDadosAdmissao() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosAdmissao& CadastroEmEdicao(bool emEdicao) = 0;
  virtual iPersistirDadosAdmissao& PersistirDados() = 0;
};

}  // namespace corvane

namespace corvane {

// The union-contribution rules of the admission form: the setters take what
// the form knows, Aplicar evaluates, the getters read the answers (the
// creation values until Aplicar runs).
class iRegrasDescontaSindical {
 public:
  virtual ~iRegrasDescontaSindical() = default;
  virtual iRegrasDescontaSindical& TipoContr(int tipoContr) = 0;
  virtual iRegrasDescontaSindical& DataAdmissao(fw::TnData data) = 0;
  virtual iRegrasDescontaSindical& DescContribSind(bool desconta) = 0;
  virtual iRegrasDescontaSindical& DescAnoAdmissao(bool desconta) = 0;
  virtual bool DescAnoAdmissaoSugerido() const = 0;
  virtual int MesContribuicaoSugerido() const = 0;
  virtual bool CampoDescAnoAdmissaoAtivo() const = 0;
  virtual bool CampoMesContribSindAtivo() const = 0;
  virtual bool CampoMesContribSindObrigatorio() const = 0;
  virtual iRegrasDescontaSindical& Aplicar() = 0;
};

}  // namespace corvane
