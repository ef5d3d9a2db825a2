/*
 * Keeps the switch and the keep-open setting as one service of the context, created on the first
 * write. Reads never create it and fall back to the defaults, and the overloads without a context
 * argument forward to the current one.
 */
#include "nControleConexao_U.h"

#include "nContextoHost_U.h"

namespace fw {

namespace {

struct TnEstadoControleConexao {
  bool ligado = true;
  bool manter = false;
};

const TnEstadoControleConexao* EstadoSeExiste(const TnContextoHost& contexto) {
  return contexto.ServicoSeExiste<TnEstadoControleConexao>();
}

}  // namespace

void ControleConexao(TnContextoHost& contexto, bool ligado) {
  if (!contexto.TemConexao()) return;
  contexto.Servico<TnEstadoControleConexao>().ligado = ligado;
}

bool ControleConexaoLigado(const TnContextoHost& contexto) {
  const TnEstadoControleConexao* e = EstadoSeExiste(contexto);
  // With no state stored the control counts as on, whereas the overload below answers false when
  // there is no context at all.
  return e ? e->ligado : true;
}

void DefinirManterConexao(TnContextoHost& contexto, bool manter) {
  contexto.Servico<TnEstadoControleConexao>().manter = manter;
}

bool ManterConexao(const TnContextoHost& contexto) {
  const TnEstadoControleConexao* e = EstadoSeExiste(contexto);
  return e ? e->manter : false;
}

void ControleConexao(bool ligado) {
  if (TnContextoHost* c = TnContextoHost::AtualOuNulo()) ControleConexao(*c, ligado);
}

bool ControleConexaoLigado() {
  const TnContextoHost* c = TnContextoHost::AtualOuNulo();
  return c ? ControleConexaoLigado(*c) : false;
}

bool ManterConexao() {
  const TnContextoHost* c = TnContextoHost::AtualOuNulo();
  return c ? ManterConexao(*c) : false;
}

TnConexaoSemControle::TnConexaoSemControle() {
  TnContextoHost* c = TnContextoHost::AtualOuNulo();
  if (!c || !c->TemConexao()) return;
  // The context is remembered so that the destructor restores the same one, even if another is
  // current by then; it must outlive this object.
  contexto_ = c;
  ControleConexao(*contexto_, false);
}

TnConexaoSemControle::~TnConexaoSemControle() {
  // With manter true the control stays off after the run; with false it goes back on.
  if (contexto_) ControleConexao(*contexto_, !ManterConexao(*contexto_));
}

}  // namespace fw
