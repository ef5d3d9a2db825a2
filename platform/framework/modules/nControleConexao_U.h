#pragma once
// The connection control of a context's connection: a switch that says
// whether the connection may look after itself between operations (on) or
// is held by a long run that must not be interrupted (off: calculations and
// other long processes switch it off for their duration and give it back at
// their end, also when they fail).
//
// Our connection keeps its sessions open for the whole life of its context
// and never closes, re-opens or times out a session by itself, so the switch
// changes nothing in how statements run: it records that a long run holds
// the connection (ControleConexaoLigado answers false meanwhile), which the
// host and the tests read. The connection's own setting, whether it is kept
// open (ManterConexao, off by default), decides what a run gives back: the
// control on exactly when the connection is not kept open.
namespace fw {

class TnContextoHost;

// The switch of the context's connection; nothing is done when the context
// has no connection. On until a run switches it off.
void ControleConexao(TnContextoHost& contexto, bool ligado);
bool ControleConexaoLigado(const TnContextoHost& contexto);
// The connection's own setting.
void DefinirManterConexao(TnContextoHost& contexto, bool manter);
bool ManterConexao(const TnContextoHost& contexto);

// Of the current context (nothing, and false / the defaults, without one).
void ControleConexao(bool ligado);
bool ControleConexaoLigado();
bool ManterConexao();

// Switches the current context's control off for its life when the context
// has a connection, and at its end (an exception included) sets it to the
// negation of the connection's own setting.
class TnConexaoSemControle {
 public:
  TnConexaoSemControle();
  ~TnConexaoSemControle();
  TnConexaoSemControle(const TnConexaoSemControle&) = delete;
  TnConexaoSemControle& operator=(const TnConexaoSemControle&) = delete;

 private:
  TnContextoHost* contexto_ = nullptr;
};

}  // namespace fw
