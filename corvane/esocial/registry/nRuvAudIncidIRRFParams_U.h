#pragma once
// What the IRRF incidence rules read of one pay item: one object per audit
// run, filled again for every pay item.
#include <string>

namespace corvane {

class TnRuvAudIncidIRRFParams {
 public:
  int CodigoEvento() const { return codigoEvento_; }
  void CodigoEvento(int v) { codigoEvento_ = v; }
  // 1 Provento, 2 Vantagem, 3 Desconto, 4 Outros, 5 Outros Proventos,
  // 6 Outros Descontos, 7 Bases Remunerações Rescisão.
  int TipoEvento() const { return tipoEvento_; }
  void TipoEvento(int v) { tipoEvento_ = v; }
  // The caller's starting value; the rule that applies overwrites it.
  int CodigoIncidSug() const { return codigoIncidSug_; }
  void CodigoIncidSug(int v) { codigoIncidSug_ = v; }
  int CodigoIncidAtual() const { return codigoIncidAtual_; }
  void CodigoIncidAtual(int v) { codigoIncidAtual_ = v; }
  bool GerareSocial() const { return gerareSocial_; }
  void GerareSocial(bool v) { gerareSocial_ = v; }
  const std::string& CodigoEstrut() const { return codigoEstrut_; }
  void CodigoEstrut(std::string v) { codigoEstrut_ = std::move(v); }
  bool GravarEvento() const { return gravarEvento_; }
  void GravarEvento(bool v) { gravarEvento_ = v; }

 private:
  int codigoEvento_ = 0;
  int tipoEvento_ = 0;
  int codigoIncidSug_ = 0;
  int codigoIncidAtual_ = 0;
  bool gerareSocial_ = false;
  std::string codigoEstrut_;
  bool gravarEvento_ = false;
};

}  // namespace corvane
