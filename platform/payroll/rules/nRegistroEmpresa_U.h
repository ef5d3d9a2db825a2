#pragma once
// The per-company registry objects: a lookup of a general registry (job
// titles, functions, contract types, work scales, unions, pay items,
// stability kinds) offers only the codes the company enabled in its company
// copy (CARGOEMPRESA, FUNCAOEMPRESA, TIPOCONTRATOEMPRESA, ESCALAEMPRESA,
// SINDICATOEMPRESA, EVENTOEMP, ESTABILIDADEEMPRESA, CONSELHOPROFISEMPRESA,
// TIPOLOGRADOUROEMPRESA, ORGAOEMISSORRGEMPRESA). PegarFiltro takes the
// lookup's filter text and gives the one to use instead. A company with no copy rows uses the general
// registry whole; a copy row with a STATUS other than 1 is not offered.
// The pay items are the exception: EVENTOEMP holds a status per pay item,
// not a copy, so every pay item is offered except those the company made
// inactive (as EhEventoInativo reads the same rows).
#include <string>
#include <string_view>

namespace payroll {

// Copia: the company's rows are the codes it may use; SoInativos: every
// code may be used except those whose row is not active.
enum class TnModoRegistroEmpresa { Copia, SoInativos };

class TnRegistroEmpresa {
 public:
  // codigoEmpresa 0: the active company.
  TnRegistroEmpresa(std::string_view tabela, std::string_view campo, int codigoEmpresa = 0,
                    TnModoRegistroEmpresa modo = TnModoRegistroEmpresa::Copia);
  virtual ~TnRegistroEmpresa() = default;

  // The filter (in the datasets' filter language) narrowed to the company's codes.
  std::string PegarFiltro(std::string_view filtro) const;
  int CodigoEmpresa() const { return empresa_; }

 private:
  std::string tabela_, campo_;
  int empresa_;
  TnModoRegistroEmpresa modo_;
};

class TnCargoEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnCargoEmpresa(int codigoEmpresa = 0) : TnRegistroEmpresa("CARGOEMPRESA", "CODIGOCARGO", codigoEmpresa) {}
};

class TnFuncaoEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnFuncaoEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("FUNCAOEMPRESA", "CODIGOFUNCAO", codigoEmpresa) {}
};

class TnTipoContratoEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnTipoContratoEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("TIPOCONTRATOEMPRESA", "CODIGOTIPOCONTR", codigoEmpresa) {}
};

class TnEscalaEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnEscalaEmpresa(int codigoEmpresa = 0) : TnRegistroEmpresa("ESCALAEMPRESA", "CODIGOESCALA", codigoEmpresa) {}
};

// The company's pay items (EVENTOEMP): all but the inactive ones.
class TnEventoEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnEventoEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("EVENTOEMP", "CODIGOEVENTO", codigoEmpresa, TnModoRegistroEmpresa::SoInativos) {}
};

class TnSindicatoEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnSindicatoEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("SINDICATOEMPRESA", "CODIGOSIND", codigoEmpresa) {}
};

// The qualifications the company enabled (QUALIFICACAOEMPRESA).
class TnQualifEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnQualifEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("QUALIFICACAOEMPRESA", "CODIGOQUALIF", codigoEmpresa) {}
};

// The stability kinds the company enabled (ESTABILIDADEEMPRESA).
class TnEstabilEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnEstabilEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("ESTABILIDADEEMPRESA", "CODIGOESTABIL", codigoEmpresa) {}
};

// The professional councils the company enabled (CONSELHOPROFISEMPRESA).
class TnConselhoProfisEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnConselhoProfisEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("CONSELHOPROFISEMPRESA", "CODIGOCONSELHO", codigoEmpresa) {}
};

// The street types the company enabled (TIPOLOGRADOUROEMPRESA).
class TnTipoLogradouroEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnTipoLogradouroEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("TIPOLOGRADOUROEMPRESA", "CODIGOTIPOLOGRAD", codigoEmpresa) {}
};

// The bodies issuing identity cards (RG) the company enabled
// (ORGAOEMISSORRGEMPRESA).
class TnOrgaoEmissorRGEmpresa : public TnRegistroEmpresa {
 public:
  explicit TnOrgaoEmissorRGEmpresa(int codigoEmpresa = 0)
      : TnRegistroEmpresa("ORGAOEMISSORRGEMPRESA", "CODIGOORGAOEMISSOR", codigoEmpresa) {}
};

}  // namespace payroll
