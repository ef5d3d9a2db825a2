#pragma once
// The process-wide registry of critical processes: a processor that must not
// meet another run on the same company marks its kind and company while it
// runs (TnMarcaProcessoCritico), and a caller asks whether one is running
// (TnProcessoCritico(kind, company).StatusProcesso() == 1). Kinds 1 to 5 are
// the eSocial and EFD-Reinf per-company processors. Thread-safe.
namespace fw {

class TnProcessoCritico {
 public:
  static constexpr int kParado = 0;
  static constexpr int kRodando = 1;

  TnProcessoCritico(int tipo, int codigoEmpresa) : tipo_(tipo), codigoEmpresa_(codigoEmpresa) {}
  // 1 while some run has the kind and company marked, else 0.
  int StatusProcesso() const;

 private:
  int tipo_;
  int codigoEmpresa_;
};

// Marks the kind and company as running for its life.
class TnMarcaProcessoCritico {
 public:
  TnMarcaProcessoCritico(int tipo, int codigoEmpresa);
  ~TnMarcaProcessoCritico();
  TnMarcaProcessoCritico(const TnMarcaProcessoCritico&) = delete;
  TnMarcaProcessoCritico& operator=(const TnMarcaProcessoCritico&) = delete;

 private:
  int tipo_;
  int codigoEmpresa_;
};

}  // namespace fw
