#pragma once
// The forms of a federal inscription the lawsuit screens and the S-2500
// writer compare and write: the CPF in its mask, as the tables keep it, and
// a CNPJ's letters and digits (the alphanumeric CNPJ too) without its mask,
// as the layout takes it.
#include <string>
#include <string_view>

namespace corvane {

// "12345678909" and "123.456.789-09" alike give "123.456.789-09"; a text of
// another length stays as typed.
std::string CPFMascarado(std::string_view cpf);
// "12.345.678/0001-95" gives "12345678000195"; letters in upper case.
std::string InscricaoSemMascara(std::string_view inscricao);

}  // namespace corvane
